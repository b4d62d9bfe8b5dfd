#pragma once

#include "NoxApfFilteredSelectionAdaptor.h"
#include "NoxCommand.h"
#include "NoxExtIContextualMenu.h"
#include "NoxFrmDragAndDrop.h"
#include "NoxICustomFilteredSelection.h"

// What the sample workshop tells the library's Select command.

namespace orbex {

/// Cuts the path of a face or an edge back to its body.
class BodyFilter final : public virtual NoxBaseUnknown, public NoxICustomFilteredSelection {
    NOX_CLASS(BodyFilter, NoxBaseUnknown, NoxICustomFilteredSelection);

    NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path) override;
    NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) override;
};

/// Refuses the paths on which nothing answers the type that the workshop's check header has set.
class TypeFilter final : public NoxApfFilteredSelectionAdaptor, public NoxICustomFilteredSelection {
    NOX_CLASS(TypeFilter, NoxApfFilteredSelectionAdaptor, NoxICustomFilteredSelection);

    HRESULT SetTypeFilter(const IID* type) override;
    NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path) override;
    NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) override;
};

/// An object on which the selection is dropped takes the colour of the first object dragged.
class ColorDropManager final : public NoxIDropManager {
    NOX_CLASS(ColorDropManager, NoxBaseUnknown, NoxIDropManager);

    NoxHandle<NoxFrmDropSource> GetDropSource() override;
    NoxHandle<NoxFrmDropTarget> GetDropTarget() override;
};

class SolidMenu final : public NoxExtIContextualMenu {
    NOX_CLASS(SolidMenu, NoxExtIContextualMenu);

    SolidMenu();
};

class AssemblyMenu final : public NoxExtIContextualMenu {
    NOX_CLASS(AssemblyMenu, NoxExtIContextualMenu);

    AssemblyMenu();
};

/// Enters the deepest component on the path of the first selected object.
class ActivateCommand final : public NoxCommand {
    NOX_CLASS(ActivateCommand, NoxCommand);

    ActivateCommand() : NoxCommand("Activate", NoxCommandMode::Shared) {}

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
};

} // namespace orbex
