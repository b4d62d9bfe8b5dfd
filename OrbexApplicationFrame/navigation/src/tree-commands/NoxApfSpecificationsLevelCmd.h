#pragma once

#include "NoxApfSpecificationsLevelOnNodeArg.h"
#include "NoxDlgDialog.h"
#include "NoxList.h"
#include "NoxWeak.h"

class NoxDlgCombo;
class NoxNavigController;

/// Expands a tree to a number of levels and collapses what lies deeper. Given the level, it works as it is created.
/// Otherwise it is the dialog that asks for it, and the active command while that is open.
class NoxApfSpecificationsLevelCmd final : public NoxFrmDialog {
    NOX_CLASS(NoxApfSpecificationsLevelCmd, NoxFrmDialog);

    using CreationArgument = unsigned;

    /// A level applies to the roots, and 0 means all. Without one it asks, for the selected objects or else the roots.
    explicit NoxApfSpecificationsLevelCmd(const unsigned* level);
    /// For the selected objects.
    explicit NoxApfSpecificationsLevelCmd(const NoxApfSpecificationsLevelOnNodeArg& onNode);

    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

private:
    NoxApfSpecificationsLevelCmd();

    int GetLevelsBelowNode(unsigned level) const;
    bool HasRootNode() const;
    void AskLevel();
    void ApplyChosenLevel();
    void Apply(int levels);
    void Close();

    NoxListValNoxBaseUnknown_var _objects;
    NoxWeak<NoxNavigController> _controller;
    NoxDlgCombo* _levelCombo = nullptr;
};

/// What the items of the submenu "TreeExpansion" start. It only hands its argument on.
class NoxApfSpecificationsLevelOnNodeCmd final : public NoxCommand {
    NOX_CLASS(NoxApfSpecificationsLevelOnNodeCmd, NoxCommand);

    using CreationArgument = NoxApfSpecificationsLevelOnNodeArg;

    explicit NoxApfSpecificationsLevelOnNodeCmd(const NoxApfSpecificationsLevelOnNodeArg* argument);
};
