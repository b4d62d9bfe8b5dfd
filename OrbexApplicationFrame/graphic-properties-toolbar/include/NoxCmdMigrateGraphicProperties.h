#pragma once

#include "NoxCommand.h"

class NoxBaseUnknown;

/// Turns the graphic attributes that older documents stored as named values of their objects ("LineicVisuAttr",
/// "PointVisuAttr", "EdgeVisuAttr", the pairs "MeshVisuAttr" and "MeshVisuAttr1", "AsmVisuAttr" and "AsmVisuAttr1")
/// into the graphic properties of those objects, in the current editor's document. It does all its work when it is
/// made, and then dies. An attribute leaves its object only once its properties are written; one that cannot be read
/// whole stays as it is. There is no undo.
class NOX_API NoxCmdMigrateGraphicProperties final : public NoxCommand {
    NOX_CLASS(NoxCmdMigrateGraphicProperties, NoxCommand);

    NoxCmdMigrateGraphicProperties();
    ~NoxCmdMigrateGraphicProperties() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

    /// E_FAIL for what is no path, or has no leaf; E_NOINTERFACE for an object without named values.
    static HRESULT MigrateElement(NoxBaseUnknown* element);
};

/// Switches the default graphic properties of new objects on with an argument, off without; then it dies.
class NOX_API NoxCmdDefaultVPActivation final : public NoxCommand {
    NOX_CLASS(NoxCmdDefaultVPActivation, NoxCommand);

    explicit NoxCmdDefaultVPActivation(const NoxString* argument);
};
