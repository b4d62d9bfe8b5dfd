#pragma once

#include "NoxApi.h"

/// Non-zero sends the hide/show command's changes one by one, each through its object's model events, in place of one
/// batch for NoxVisManager::SearchAndCommit. 0 at first.
NOX_API extern int _NoxVisShowOptimStep2;

/// Whether hidden objects are highlighted when selected, or preselected. Off at first, and only kept: they decide how a
/// viewer marks its representations on its way back to the show space.
NOX_API bool NoxGetHiddenObjectsHighlightActivation();
NOX_API void NoxSetHiddenObjectsHighlightActivation(bool on);
NOX_API bool NoxGetHiddenObjectsPreHighlightActivation();
NOX_API void NoxSetHiddenObjectsPreHighlightActivation(bool on);

/// Whether the application picks without the depth buffer. Off at first, and only kept: the picks of this layer always
/// test depth, and handles read it to show a cursor in place of a highlight that such picks could not show.
NOX_API bool NoxGetNoZBufferSelectionMode();
NOX_API void NoxSetNoZBufferSelectionMode(bool on);

/// The use of levels of detail, which readers of large scenes ask for. 0 at first, and only kept: the viewers of this
/// layer always draw the full detail.
class NOX_API NoxVisuController {
public:
    static int GetLODUsageMode();
    static void SetLODUsageMode(int mode);
};
