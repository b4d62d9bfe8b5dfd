#pragma once

#include "NoxIApfTreeVizManipSettingAtt.h"
#include "OrbexTreeVizManipSettingAtt.h"

class NoxApfOptionsFrame;

/// What the two tree pages share: the frame's links to the tree controller, through which a page reads (the
/// attributes) and writes (the automation twin, which journals), the pages' title, and the warning that a change
/// takes effect in trees shown later.
struct NoxApfTreeLinks {
    /// Both null unless the controller answers both interfaces.
    static NoxApfTreeLinks Obtain();

    NoxHandle<OrbexTreeVizManipSettingAtt> twin;
    NoxHandle<NoxIApfTreeVizManipSettingAtt> attributes;
};

/// The controller as the editors hold it, or null.
NoxHandle<OrbexSettingController> NoxApfTreeController();

/// "Tree.Title" of a page's catalog, "Tree" when it has none.
NoxUnicodeString NoxApfTreePageTitle(std::string_view catalog);

/// Shows the message `key` of the frame's catalog in a box of the frame, which goes when its OK is pressed.
void NoxApfShowTreeWarning(NoxApfOptionsFrame& frame, std::string_view catalog, std::string_view key);
