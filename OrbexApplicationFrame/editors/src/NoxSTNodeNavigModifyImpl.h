#pragma once

#include "NoxNodeExtension.h"

/// What a node of the options tree does in the tree viewer: it shows its icon, marks the last used solution or
/// workbench at first display, keeps the other solutions closed, and turns a click into the tree's branch-selected
/// event. One node at a time is marked, in whichever dialog.
class NoxSTNodeNavigModifyImpl final : public NoxNodeExtension {
    NOX_CLASS(NoxSTNodeNavigModifyImpl, NoxNodeExtension);

    void ProcessAfterSelect() override;
    void UpdateElem(NoxNavigInstance* instance) override;

private:
    /// Moves the mark from the node marked last to this one.
    void TakeMark();

    bool _firstUpdate = true;
};
