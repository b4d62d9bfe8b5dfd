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
