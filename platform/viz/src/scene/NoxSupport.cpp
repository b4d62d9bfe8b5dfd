/*
 * Manages the size of a drawing area and the ordered list of viewpoints shown in it. The first
 * _backCount entries are those added at the back, and Draw goes through the list from first to
 * last, so later viewpoints are drawn over earlier ones. Support and viewpoint list each other,
 * and AddViewpoint and RemoveViewpoint change both lists together.
 */
#include "NoxSupport.h"

#include "NoxCallbackManager.h"
#include "NoxRender.h"
#include "NoxViewpoint.h"

#include <algorithm>

namespace {

/// This platform has no setting of its own for it.
constexpr NoxRGBA kNoShowBackground{150, 185, 165};

} // namespace

void NoxGetNoShowBackgroundRGB(int& red, int& green, int& blue) {
    red = kNoShowBackground.red;
    green = kNoShowBackground.green;
    blue = kNoShowBackground.blue;
}

NoxSupport::NoxSupport(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

NoxSupport::~NoxSupport() {
    while (!_viewpoints.empty()) {
        NoxViewpoint& viewpoint = *_viewpoints.back();
        // Both lists are undone before the release, which may end the viewpoint's life.
        RemoveViewpoint(viewpoint);
        viewpoint.Release();
    }
}

void NoxSupport::SetSize(int width, int height) {
    // Sizes are clamped before the comparison, so 0 by 600 becomes 1 by 600 and asking for it
    // again publishes nothing.
    const std::pair size(std::max(width, 1), std::max(height, 1));
    if (size != std::pair(_width, _height)) {
        _width = size.first;
        _height = size.second;
        NoxPublish(*this, GRAPHICWINDOW_RESIZE);
    }
}

void NoxSupport::AddViewpoint(NoxViewpoint& viewpoint, bool inFront) {
    if (HasViewpoint(viewpoint)) {
        return;
    }
    // Adding A at the back, B in front and C at the back gives A, C, B.
    const std::size_t position = inFront ? _viewpoints.size() : _backCount++;
    _viewpoints.insert(_viewpoints.begin() + static_cast<std::ptrdiff_t>(position), &viewpoint);
    viewpoint._supports.push_back(this);
}

void NoxSupport::RemoveViewpoint(NoxViewpoint& viewpoint) {
    const auto found = std::find(_viewpoints.begin(), _viewpoints.end(), &viewpoint);
    if (found == _viewpoints.end()) {
        return;
    }
    if (static_cast<std::size_t>(found - _viewpoints.begin()) < _backCount) {
        --_backCount;
    }
    _viewpoints.erase(found);
    std::erase(viewpoint._supports, this);
}

bool NoxSupport::HasViewpoint(const NoxViewpoint& viewpoint) const {
    return std::find(_viewpoints.begin(), _viewpoints.end(), &viewpoint) != _viewpoints.end();
}

void NoxSupport::RequestRedraw() {
    if (_redrawHandler) {
        _redrawHandler();
    }
}

void NoxSupport::Draw(NoxRender& render) const {
    for (NoxViewpoint* const viewpoint : _viewpoints) {
        render.Draw(*viewpoint);
    }
}
