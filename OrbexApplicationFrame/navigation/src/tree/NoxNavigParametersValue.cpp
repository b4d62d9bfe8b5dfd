/*
 * Reads the user's tree settings into plain values and applies them to a graph. Each reading is
 * compared with the one before, and the two change flags that result decide whether ApplySettings
 * has the graph laid out again. A Fill method therefore has to run before ApplySettings, and one
 * object should be kept from reading to reading, since a new one has nothing to compare with.
 */
#include "NoxNavigParametersValue.h"

#include "NoxApplication.h"
#include "NoxGraphViewer.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxIHideShow.h"
#include "NoxNoShowBackground.h"
#include "NoxObject.h"
#include "NoxRecord.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Settings = NoxIApfTreeVizManipSettingAtt;

constexpr int kImmersiveUIClass = 3;
constexpr int kLongestText = 255;
constexpr float kFullIntensity = 255;

constexpr int kPlainMakeVisibleMode = 0;
constexpr int kLiveMakeVisibleMode = 3;

/// A flag that cannot be read is on.
bool ReadFlag(Settings& settings, HRESULT (Settings::*read)(unsigned char*)) {
    // Just the lowest bit is tested, so 2 reads as off, while a failed call reads as on whatever
    // it left in the variable.
    unsigned char flag = 0;
    return Failed((settings.*read)(&flag)) || (flag & 1) != 0;
}

/// Only the low bits count.
std::uint8_t ToByte(float component) {
    // The remainder is taken before the conversion to int, which is undefined for a value out of
    // range. For example 0.5 gives 127.5 and then 127, and 2.0 gives 510, which 256 reduces to
    // 254.
    const float scaled = std::fmod(component * kFullIntensity, kFullIntensity + 1);
    // An infinite or NaN component has no finite remainder and becomes 0.
    return std::isfinite(scaled) ? static_cast<std::uint8_t>(static_cast<int>(scaled)) : 0;
}

} // namespace

void NoxNavigParametersValue::FillWithSetting() {
    UnSet();
    if (const auto settings = NoxInstantiateComponent<Settings>(Settings::kComponent)) {
        ReadLayout(*settings);
        ReadTextLength(*settings);
        ReadModes(*settings);
    }
    _background = NoxGetBackgroundRGB();
    // std::exchange returns the old value, so this branch is taken on the first call alone; from
    // the second on, the flags found by comparison stand.
    if (!std::exchange(_filledOnce, true)) {
        UnSet();
    }
}

void NoxNavigParametersValue::FillWith2DSetting() {
    FillWithSetting();
    // Replaced after the reading, so ApplyLayout takes the classic branch whatever layout the user
    // chose; the other values stay as read.
    _layout = Settings::kClassic;
}

void NoxNavigParametersValue::ReadLayout(Settings& settings) {
    int layout = Settings::kClassic;
    int orientation = Settings::kVertical;
    settings.GetStructState(&layout);
    settings.GetOrientation(&orientation);
    const bool horizontal = orientation == Settings::kHorizontal;
    // Has to come before the two assignments, which overwrite the former reading.
    _layoutChanged = layout != _layout || horizontal != _horizontal;
    _layout = layout;
    _horizontal = horizontal;

    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    // This UI class narrows the choice: kRelational with a vertical orientation, for instance,
    // ends in setHorizontalCentered, and kStructure is shown as kClassic.
    if (application && application->GetUIClass() == kImmersiveUIClass) {
        _horizontal = horizontal || layout == Settings::kHistorical || layout == Settings::kRelational;
        _layout = layout == Settings::kStructure ? Settings::kClassic : layout;
    }
}

void NoxNavigParametersValue::ReadTextLength(Settings& settings) {
    int size = Settings::kDefaultLeavesSize;
    int dependant = 0;
    settings.GetLeavesSize(&size);
    settings.GetLeavesDependant(&dependant);
    // Limited before it is narrowed to a byte: 256 becomes 255, where a bare cast would give 0.
    // The comparison below uses the limited length, so going from 256 to 999 is no change.
    const auto length = static_cast<std::uint8_t>(std::clamp(size, 0, kLongestText));
    _textChanged = length != _textLength || (dependant != 0) != _textUnlimited;
    _textLength = length;
    _textUnlimited = dependant != 0;
}

void NoxNavigParametersValue::ReadModes(Settings& settings) {
    _showMode = ReadFlag(settings, &Settings::GetShowNoShow);
    _autoExpand = ReadFlag(settings, &Settings::GetAutoExpand);
    _autoScroll = ReadFlag(settings, &Settings::GetAutoScroll);
    _displayGeometry = ReadFlag(settings, &Settings::GetDisplayGeometry);
    _arcSelection = ReadFlag(settings, &Settings::GetArcSelection);
}

void NoxNavigParametersValue::SetBackgroundColor(float red, float green, float blue) {
    _background = {ToByte(red), ToByte(green), ToByte(blue)};
}

void NoxNavigParametersValue::ApplySettings(NoxGraphViewer* graphViewer, bool applyBackground) const {
    if (!graphViewer || !graphViewer->getAssociatedViewer()) {
        return;
    }
    if (_layoutChanged) {
        ApplyLayout(*graphViewer);
    }
    if (_textChanged) {
        graphViewer->setTextMaxLength(_textUnlimited ? NoxGraphViewer::kNoTextLimit : _textLength);
    }
    // These modes need no new layout, so they are set on each call without a look at the change
    // flags.
    graphViewer->SetAutoScrollMode(_autoScroll);
    graphViewer->SetDisplayGeometryMode(_displayGeometry);
    graphViewer->SetArcSelectionMode(_arcSelection);
    if (applyBackground) {
        ApplyBackground(*graphViewer->getAssociatedViewer());
    }
    // One layout serves both kinds of change, which is why it waits until the arrangement and the
    // text length are set.
    if (_layoutChanged || _textChanged) {
        graphViewer->doLayout();
        graphViewer->update();
    }
}

/// The colour chosen is kept for the way back from the no-show space.
void NoxNavigParametersValue::ApplyBackground(NoxViewer& viewer) const {
    viewer.SetBackgroundColor(
        {_background.red / kFullIntensity, _background.green / kFullIntensity, _background.blue / kFullIntensity});
    // Must follow the call above: with false, the colour just saved stays in place and the one on
    // view alone is replaced.
    if (const NoxIHideShow_var space = NoxQuery<NoxIHideShow>(&viewer); space && !space->IsShowSpace()) {
        viewer.SetBackgroundColor(NoxGetNoShowBackgroundColor(), false);
    }
}

void NoxNavigParametersValue::ApplyLayout(NoxGraphViewer& graph) const {
    const NoxRecord& record = *NoxRecord::GetMain();
    const bool live = _layout == Settings::kClassic && !record.IsReplay() && !record.IsCapture();
    graph.SetMakeVisibleMode(live ? kLiveMakeVisibleMode : kPlainMakeVisibleMode);
    switch (_layout) {
    case Settings::kClassic:
        graph.setHorizontalIndented();
        break;
    case Settings::kStructure:
        graph.setHorizontalUp();
        break;
    case Settings::kHistorical:
    case Settings::kRelational:
        _horizontal ? graph.setHorizontalCentered() : graph.setVerticalCentered();
        break;
    // An unknown layout leaves the arrangement, gravity, packing and arcs of the graph as they
    // were; the make-visible mode has already been set.
    default:
        return;
    }
    graph.setGravity(0);
    graph.setPacked();
    _layout == Settings::kRelational ? graph.setWithoutSquareArc() : graph.setWithSquareArc();
}
