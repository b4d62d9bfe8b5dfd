#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class NoxRender;
class NoxViewpoint;

struct NoxClippingPlane {
    NoxMathPoint point;
    NoxMathVector normal;
    int mode = 0;
};

/// The background that a viewer starts with.
constexpr NoxRGBA NoxGetBackgroundRGB() {
    return {51, 51, 102};
}

/// The background of the no-show space, from 0 to 255. Like every setting function it takes the caller's values in,
/// and gives back the ones to use.
NOX_API void NoxGetNoShowBackgroundRGB(int& red, int& green, int& blue);

/// A surface of pixels and the viewpoints that are drawn on it, each over the ones before. It holds no picture.
class NOX_API NoxSupport : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxSupport, NoxBaseUnknown);

public:
    /// Pixels are square.
    static constexpr double kPixelsPerMM = 4;
    /// The last factor of the pixel conversions of a viewpoint, which is the same for every support here.
    static constexpr double kRatio = 1;

    /// Sent after the size changed.
    static constexpr const char* GRAPHICWINDOW_RESIZE = "NoxSupportGRAPHICWINDOW_RESIZEEvt";

    /// Each side is at least one pixel.
    NoxSupport(int width, int height);
    NoxSupport(const NoxSupport&) = delete;
    NoxSupport& operator=(const NoxSupport&) = delete;
    /// Releases the viewpoints that are still added.
    ~NoxSupport() override;

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    void SetSize(int width, int height);

    /// Takes no count; a viewpoint that dies leaves by itself. It goes over those added before it, but under all that
    /// were added `inFront` unless it is too. Adding twice leaves one, where it was.
    void AddViewpoint(NoxViewpoint& viewpoint, bool inFront = false);
    /// Frees nothing.
    void RemoveViewpoint(NoxViewpoint& viewpoint);
    bool HasViewpoint(const NoxViewpoint& viewpoint) const;
    /// From the back to the front.
    const std::vector<NoxViewpoint*>& GetViewpoints() const { return _viewpoints; }

    const NoxRGBA& GetBackgroundColor() const { return _background; }
    void SetBackgroundColor(const NoxRGBA& color) { _background = color; }

    /// Whether the background pales towards the bottom. It does not at first.
    bool HasGraduatedBackground() const { return _graduated; }
    void SetGraduatedBackground(bool graduated) { _graduated = graduated; }

    /// Whether the edges of bodies are drawn and picked. They are at first.
    bool ShowsEdges() const { return _showsEdges; }
    void SetShowsEdges(bool shown) { _showsEdges = shown; }

    /// Kept for a graphics card: pictures and picks are not clipped.
    std::span<const NoxClippingPlane> GetClippingPlanes() const { return _clippingPlanes; }
    void AddClippingPlanes(std::span<const NoxClippingPlane> planes) {
        _clippingPlanes.insert(_clippingPlanes.end(), planes.begin(), planes.end());
    }

    /// The owner's way to hear that the scene changed.
    void SetRedrawHandler(std::function<void()> handler) { _redrawHandler = std::move(handler); }
    void RequestRedraw();

    /// Walks every viewpoint into `render`, from the back to the front.
    void Draw(NoxRender& render) const;

private:
    int _width;
    int _height;
    std::vector<NoxViewpoint*> _viewpoints;
    std::size_t _backCount = 0;
    NoxRGBA _background = NoxGetBackgroundRGB();
    bool _graduated = false;
    bool _showsEdges = true;
    std::vector<NoxClippingPlane> _clippingPlanes;
    std::function<void()> _redrawHandler;
};
