#pragma once

#include "NoxHandle.h"

#include <vector>

class NoxFrmLayout;
class NoxViewer;
class NoxViewpoint;

/// What the hide/show classes share: how a viewpoint enters a space.
namespace nox::show {

enum class Space { Show, NoShow };

inline Space SpaceOf(bool showSpace) {
    return showSpace ? Space::Show : Space::NoShow;
}

/// How the representations of a viewpoint are marked when it enters the show space.
enum class ShowMarking {
    Show,
    /// While hidden objects are highlighted, they are marked as in the no-show space.
    FollowHiddenHighlight,
};

/// Turns the viewpoint and marks each representation that it shows, or only its 3D ones.
void Enter(NoxViewpoint& viewpoint, Space space, ShowMarking marking = ShowMarking::Show, bool only3D = false);

/// The main viewpoint that a swap turns: for a 3D viewer its main 3D viewpoint, for another its main 2D one. None
/// when the main viewpoint is another; a null main viewpoint is the one expected only when that one is null too.
struct SwappedMain {
    bool expected = false;
    NoxViewpoint* viewpoint = nullptr;
};
SwappedMain FindSwappedMain(NoxViewer& viewer);

} // namespace nox::show
