// The wizard's preview: a 2D viewer with the current page's drawing, and eight handles around it that turn the views.
#include "Nox2DManipulator.h"
#include "Nox2DReps.h"
#include "Nox2DViewer.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxMultiViewWizard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Half the base of a straight arrow, taken of the width for the top and bottom arrows and of the
// height for the left and right ones. A preview 480 wide gives 20 to either side of the middle.
constexpr float kHandleHalfWidth = 1.0F / 24;
constexpr float kArcRadius = 0.04F;
constexpr float kArcWidth = 0.03F;
// Both ends of the arc count, so an arc is drawn as four chords.
constexpr int kArcPoints = 5;
constexpr NoxRGBA kConfigurationAreaColor{110, 200, 200, 255};

/// A triangle from its tip, pointing out of the preview, in fractions of its width and height.
struct Arrow {
    const char* name;
    // Handed through HandleCB to the current page's ApplyHandle. Straight arrows use 1 to 4 and
    // arc arrows 5 and 6.
    int code;
    NoxMathPoint2Df tip;
    /// Towards the base, and across it.
    NoxMathPoint2Df inward;
    NoxMathPoint2Df across;
};
constexpr std::array<Arrow, 4> kArrows = {{
    {"MVWBottomTrans", 4, {0.5F, 0.025F}, {0, 0.075F}, {1, 0}},
    {"MVWTopTrans", 3, {0.5F, 0.975F}, {0, -0.075F}, {1, 0}},
    {"MVWLeftTrans", 2, {0.025F, 0.5F}, {0.075F, 0}, {0, 1}},
    {"MVWRightTrans", 1, {0.975F, 0.5F}, {-0.075F, 0}, {0, 1}},
}};

/// An arc arrow about a corner of the configuration area: an inner arc, an outer one back, and a head.
struct ArcArrow {
    const char* name;
    // Arcs in opposite corners share a code, so either of the two gives the same turn.
    int code;
    NoxMathPoint2Df center;
    // Angles in radians, counterclockwise from the x axis. The inner arc runs from here to the
    // second angle, the outer one back.
    float from;
    float to;
    /// Whether the head lies between the two arcs, or after the outer one.
    bool headFirst;
    // Fractions of width and height, whereas the radii follow the width alone. On a preview that
    // is not square the arcs stay round while the head stretches.
    std::array<NoxMathPoint2Df, 3> head;
};
constexpr std::array<ArcArrow, 4> kArcArrows = {{
    {"MVWRightBottom", 5, {0.875F, 0.125F}, -1.57F, 0.0F, true, {{{0.89F, 0.125F}, {0.93F, 0.15F}, {0.97F, 0.125F}}}},
    {"MVWLeftTop", 5, {0.125F, 0.875F}, 1.57F, 3.14F, true, {{{0.11F, 0.875F}, {0.07F, 0.85F}, {0.03F, 0.875F}}}},
    {"MVWRightTop", 6, {0.875F, 0.875F}, 0.0F, 1.57F, false, {{{0.97F, 0.875F}, {0.93F, 0.85F}, {0.89F, 0.875F}}}},
    {"MVWLeftBottom", 6, {0.125F, 0.125F}, 3.14F, 4.71F, false, {{{0.03F, 0.125F}, {0.07F, 0.15F}, {0.11F, 0.125F}}}},
}};

NoxMathPoint2Df Scaled(const NoxMathPoint2Df& fraction, float width, float height) {
    return {fraction.x * width, fraction.y * height};
}

// In a 480 by 480 preview the bottom arrow has its tip at (240, 12) and its base at y = (0.025 +
// 0.075) * 480 = 48, which gives (240, 12), (260, 48) and (220, 48).
std::vector<NoxMathPoint2Df> ArrowPoints(const Arrow& arrow, float width, float height) {
    const NoxMathPoint2Df tip = Scaled(arrow.tip, width, height);
    const NoxMathPoint2Df base = Scaled({arrow.tip.x + arrow.inward.x, arrow.tip.y + arrow.inward.y}, width, height);
    const float dx = arrow.across.x * width * kHandleHalfWidth;
    const float dy = arrow.across.y * height * kHandleHalfWidth;
    return {tip, {base.x + dx, base.y + dy}, {base.x - dx, base.y - dy}};
}

/// Five points of each arc, at radius r and r + 0.03 W (W scales both coordinates), the outer one run backwards.
std::vector<NoxMathPoint2Df> ArcArrowPoints(const ArcArrow& arc, float width, float height) {
    const NoxMathPoint2Df center = Scaled(arc.center, width, height);
    const auto arcPoint = [&](float radius, int k) {
        // Dividing by one less than the count puts the last point exactly on the end angle: 0 to
        // 1.57 gives 0, 0.3925, 0.785, 1.1775 and 1.57.
        const float angle = arc.from + static_cast<float>(k) * (arc.to - arc.from) / (kArcPoints - 1);
        return NoxMathPoint2Df{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    };
    const float inner = kArcRadius * width;
    const float outer = inner + kArcWidth * width;
    std::vector<NoxMathPoint2Df> points;
    points.reserve(2 * static_cast<std::size_t>(kArcPoints) + std::size(arc.head));
    for (int k = 0; k < kArcPoints; ++k) {
        points.push_back(arcPoint(inner, k));
    }
    const auto addHead = [&] {
        for (const NoxMathPoint2Df& point : arc.head) {
            points.push_back(Scaled(point, width, height));
        }
    };
    // The head belongs where the outline passes from one arc to the other. Here that is the end
    // angle, where the inner arc has just stopped and the outer one starts.
    if (arc.headFirst) {
        addHead();
    }
    // Running the outer arc backwards keeps the outline from crossing itself, so the polygon fills
    // as a band.
    for (int k = kArcPoints - 1; k >= 0; --k) {
        points.push_back(arcPoint(outer, k));
    }
    // Otherwise the head sits at the start angle, between the end of the outer arc and the
    // polygon's closing edge back to the first inner point.
    if (!arc.headFirst) {
        addHead();
    }
    return points;
}

} // namespace

// Fills fresh bags for the current page, but adds none of them to the viewer: that is left to
// RefreshPreview. The page's configuration must exist by then if there is a viewer.
void NoxMultiViewWizard::Init() {
    if (_previewViewer) {
        ReplaceRep(_selectionRep);
        ReplaceRep(_viewsRep);
        switch (_currentPage) {
        case kAutoPage:
            _auto->DrawViews(_viewsRep.get());
            _auto->DrawSelection(_selectionRep.get());
            break;
        case kManualPage:
            _manual->DrawViews(_viewsRep.get());
            _manual->DrawSelection(_selectionRep.get());
            break;
        default:
            _std->DrawView(_viewsRep.get());
            _std->DrawSelection(_selectionRep.get());
            break;
        }
    }
    CreateLayout();
    // The handles are built once, with the preview size of that first call. Building them again
    // would subscribe HandleCB a second time.
    if (_handleBag) {
        return;
    }
    _handleBag = NoxOwnedRep(new Nox2DBagRep);
    AddHandlesToBag();
    const auto w = static_cast<float>(_previewWidth);
    const auto h = static_cast<float>(_previewHeight);
    const std::array<NoxMathPoint2Df, 4> frame = {{{0, 0}, {w, 0}, {w, h}, {0, h}}};
    const std::array<NoxMathPoint2Df, 4> area = {
        {{0.125F * w, 0.125F * h}, {0.875F * w, 0.125F * h}, {0.875F * w, 0.875F * h}, {0.125F * w, 0.875F * h}}};
    // The bag owns the polygon from AddChild on, so the bare new needs no delete here.
    const auto add = [this](std::span<const NoxMathPoint2Df> points, bool filled, auto paint) {
        auto* const polygon = new Nox2DPolygonRep(points, filled);
        paint(*polygon);
        _handleBag->AddChild(*polygon);
    };
    add(frame, false, [](Nox2DPolygonRep& rep) {
        rep.SetColor(NoxColorIndex::Outline);
        rep.GetGraphicAttributeSet().SetThickness(3);
    });
    add(area, true, [](Nox2DPolygonRep& rep) {
        rep.SetColorRGBA(kConfigurationAreaColor.red, kConfigurationAreaColor.green, kConfigurationAreaColor.blue);
    });
    add(area, false, [](Nox2DPolygonRep& rep) {
        rep.SetColor(NoxColorIndex::Outline);
        rep.GetGraphicAttributeSet().SetThickness(2);
    });
}

// Swaps in a new layout bag and lets the current page draw into it. The bag stays empty when that
// page has no configuration yet.
void NoxMultiViewWizard::CreateLayout() {
    ReplaceRep(_layoutRep);
    switch (_currentPage) {
    case kAutoPage:
        if (_auto) {
            _auto->DrawLayout(_layoutRep.get());
        }
        break;
    case kManualPage:
        if (_manual) {
            _manual->DrawLayout(_layoutRep.get());
        }
        break;
    default:
        if (_std) {
            _std->DrawLayout(_layoutRep.get());
        }
        break;
    }
}

void NoxMultiViewWizard::AddHandlesToBag() {
    if (!_handleBag) {
        return;
    }
    const auto w = static_cast<float>(_previewWidth);
    const auto h = static_cast<float>(_previewHeight);
    // The manipulator works on the filled polygon, and the outline over the same points is mere
    // decoration. The code travels with the subscription, so one callback serves the eight
    // handles.
    const auto addHandle = [&](const char* name, int code, const std::vector<NoxMathPoint2Df>& points) {
        auto* const filled = new Nox2DPolygonRep(points, true);
        filled->SetColor(NoxColorIndex::Handle);
        auto* const handle = new Nox2DManipulator(this, name, filled, NoxManipulator::ManipulationStyle::InPlane,
                                                  NoxManipulator::ManipulationStyle::NoMotion);
        _handleBag->AddChild(*filled);
        _handleBag->AddChild(*new Nox2DPolygonRep(points, false));
        AddAnalyseNotificationCB(handle, NoxManipulator::GetRAZActivate(), &NoxMultiViewWizard::HandleCB, code);
    };
    for (const Arrow& arrow : kArrows) {
        addHandle(arrow.name, arrow.code, ArrowPoints(arrow, w, h));
    }
    for (const ArcArrow& arc : kArcArrows) {
        addHandle(arc.name, arc.code, ArcArrowPoints(arc, w, h));
    }
}

// Takes a click in the preview as a choice of cell on the Auto and Manual pages. Bags that are to
// be shown again are first removed from the viewer, then added back together at the end in a fixed
// order.
void NoxMultiViewWizard::ActiveCB() {
    // HandleCB raises this flag so that a click on a handle does not also pick the cell under it.
    // It is spent before the page is tested, or a flag raised on the Std page would swallow a
    // click on another page.
    if (std::exchange(_ignoreNextClick, false)) {
        return;
    }
    if (_currentPage == kStdPage || !_previewViewer) {
        return;
    }
    const NoxPixel mouse = _previewViewer->GetMousePosition();
    const int x = mouse.x;
    // The mouse counts y from the top, the drawing from the bottom: at a height of 400, a mouse y
    // of 100 becomes 300.
    const int y = _previewHeight - mouse.y;
    if (_currentPage == kAutoPage && _auto) {
        // -1 means that the click hit no cell, and then the configuration and the bags stay as
        // they are.
        if (const int cell = _auto->CellAt(x, y); cell != -1) {
            RemoveFromPreview(_layoutRep);
            // A main view cell moves the main view there, so the selection is redrawn and the
            // views bag keeps its contents. Another cell turns the views, and it is the selection
            // that is kept.
            if (std::ranges::find(NoxMultiViewAutoConfig::kMainViewCells, cell) !=
                NoxMultiViewAutoConfig::kMainViewCells.end()) {
                ReplaceRep(_selectionRep);
                RemoveFromPreview(_viewsRep);
                _auto->SetMainViewCell(cell);
                _auto->DrawSelection(_selectionRep.get());
            } else {
                ReplaceRep(_viewsRep);
                RemoveFromPreview(_selectionRep);
                _auto->TurnToCell(cell, _viewsRep.get());
            }
        }
    } else if (_currentPage == kManualPage && _manual) {
        RemoveFromPreview(_layoutRep);
        RemoveFromPreview(_viewsRep);
        ReplaceRep(_selectionRep);
        _manual->SelectAt(x, y, _selectionRep.get());
        // The locks may differ from cell to cell, so the check buttons follow the new selection.
        ShowLocks(_manual->GetRotationLock(), _manual->GetTranslationLock());
    }
    RefreshPreview({&_selectionRep, &_layoutRep, &_viewsRep});
}

// Runs when a handle is activated. The configuration is turned first and drawn afterwards, into a
// new bag, so that the old drawing does not stay underneath.
void NoxMultiViewWizard::HandleCB(int code) {
    ReplaceRep(_viewsRep);
    if (_currentPage == kAutoPage && _auto) {
        _auto->ApplyHandle(code);
        _auto->DrawViews(_viewsRep.get());
    } else if (_currentPage == kManualPage && _manual) {
        _manual->ApplyHandle(code);
        _manual->DrawViews(_viewsRep.get());
    } else if (_currentPage == kStdPage && _std) {
        _std->ApplyHandle(code);
        _std->DrawView(_viewsRep.get());
        ShowDirection();
    }
    if (_previewViewer) {
        RefreshPreview({&_viewsRep});
    }
    // Set last and on whatever page, for ActiveCB to consume.
    _ignoreNextClick = true;
}

// Called by the radio buttons that BuildStdPageWidgets creates, with the view each one stands for.
void NoxMultiViewWizard::ViewClicked(int view) {
    ReplaceRep(_viewsRep);
    if (_currentPage == kManualPage && _manual) {
        _manual->SetSelectedView(view);
        _manual->DrawViews(_viewsRep.get());
    } else if (_currentPage == kStdPage && _std) {
        _std->SelectView(view);
        _std->DrawView(_viewsRep.get());
        ShowDirection();
    }
    RefreshPreview({&_viewsRep});
}

// Follows the layout combo. The choice is kept in _manualLayout even while there is no Manual
// configuration to apply it to.
void NoxMultiViewWizard::ConfigChanged() {
    if (!_layoutCombo) {
        return;
    }
    _manualLayout = _layoutCombo->GetSelectedLine();
    if (!_manual) {
        return;
    }
    // Must precede the drawing below, which reads the layout from the configuration.
    _manual->SetLayout(_manualLayout);
    ReplaceRep(_selectionRep);
    ReplaceRep(_viewsRep);
    CreateLayout();
    _manual->DrawSelection(_selectionRep.get());
    _manual->DrawViews(_viewsRep.get());
    RefreshPreview({&_selectionRep, &_layoutRep, &_viewsRep});
    ShowLocks(_manual->GetRotationLock(), _manual->GetTranslationLock());
}

// An empty list adds nothing, so this just redraws and reframes what the viewer already has.
void NoxMultiViewWizard::RefreshPreviewViewer() {
    RefreshPreview({});
}

// Keeps the values and the check buttons in step. A lock counts as on at exactly 1, and a button
// that does not exist is passed over.
void NoxMultiViewWizard::ShowLocks(int rotationLock, int translationLock) {
    _values.rotationLock = rotationLock;
    _values.translationLock = translationLock;
    if (_rotateCheck) {
        _rotateCheck->SetChecked(rotationLock == 1);
    }
    if (_translateCheck) {
        _translateCheck->SetChecked(translationLock == 1);
    }
}

// The old bag has to leave the viewer before the assignment: afterwards the handle names the new
// bag, and the old one could no longer be found for removal. The new bag is not shown until
// RefreshPreview adds it.
void NoxMultiViewWizard::ReplaceRep(NoxOwnedRep<Nox2DBagRep>& rep) {
    RemoveFromPreview(rep);
    rep = NoxOwnedRep(new Nox2DBagRep);
}

// The bag and its contents survive, so it can be added again later.
void NoxMultiViewWizard::RemoveFromPreview(const NoxOwnedRep<Nox2DBagRep>& rep) {
    if (_previewViewer && rep) {
        _previewViewer->RemoveRep(*rep);
    }
}

// Adds the bags in the order of the list, skipping those that are null, then draws and reframes.
// Callers remove or replace a bag beforehand when its contents change.
void NoxMultiViewWizard::RefreshPreview(std::initializer_list<const NoxOwnedRep<Nox2DBagRep>*> reps) {
    if (!_previewViewer) {
        return;
    }
    for (const NoxOwnedRep<Nox2DBagRep>* const rep : reps) {
        if (*rep) {
            _previewViewer->AddRep(**rep);
        }
    }
    _previewViewer->Draw();
    _previewViewer->Reframe();
}
