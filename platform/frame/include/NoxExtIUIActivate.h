#pragma once

#include "NoxIUIActivate.h"

class NoxCmdContainer;

/// An object that can be activated and does nothing more about it; the base of those that do.
class NOX_API NoxExtIUIActivate : public NoxIUIActivate {
    NOX_CLASS(NoxExtIUIActivate, NoxBaseUnknown, NoxIUIActivate);

    /// A new container with the entries that every contextual menu starts from.
    static NoxHandle<NoxCmdContainer> GetInitialContextualMenu();

    void UIActivated(NoxFrmEditor&) override {}
    void UIDeactivated(NoxFrmEditor&) override {}
    NoxFrmDropSource* GetDropSource() override { return nullptr; }
    NoxFrmDropTarget* GetDropTarget() override { return nullptr; }
};
