/*
 * Adds to the colour combo an extra line that starts a chooser, with which the user takes a colour
 * from an element. While the chooser runs, three callbacks wait for its report, its deletion and
 * the activation of a viewer; they respectively take the colour, drop the chooser, or restart it.
 * The chooser pointer, window and callback ids belong together and are cleared together by
 * ForgetChooser.
 */
#include "NoxVisAdvComboColor.h"

#include "NoxColorChooserCursor.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmWindow.h"
#include "NoxMsgCatalog.h"
#include "NoxNotification.h"

#include <algorithm>

NoxVisAdvComboColor::NoxVisAdvComboColor(NoxDialog* parent, unsigned red, unsigned green, unsigned blue,
                                         unsigned automatic, unsigned none, bool balloons)
    : NoxVisComboColor(parent, red, green, blue, automatic, none, balloons) {}

NoxVisAdvComboColor::~NoxVisAdvComboColor() {
    // The callbacks point at this combo, so they have to be removed before it is gone.
    StopExtraLine();
}

void NoxVisAdvComboColor::GetExtraLineText(NoxUnicodeString& text) {
    text = NoxMsgCatalog::BuildMessage("NoxVisAdvComboColor", "TextComboColor1001", {}, "From Element");
}

void NoxVisAdvComboColor::StartExtraLine() {
    StopExtraLine();
    StartChooser();
}

void NoxVisAdvComboColor::StartChooser() {
    auto* const chooser = new NoxColorChooserCursor;
    if (chooser->IsDoomed()) {
        return;
    }
    _chooser = chooser;
    // An id of 0 means not subscribed, which is why ForgetChooser puts the ids back to 0.
    if (!_colorCallback) {
        _colorCallback =
            AddCallback(this, chooser, NoxNotificationWithData::ClassName(), &NoxVisAdvComboColor::ColorPickedCB);
    }
    if (!_deletionCallback) {
        _deletionCallback = AddCallback(this, chooser, NoxCommand::Delete(), &NoxVisAdvComboColor::ChooserDeletedCB);
    }
    // Without a current window the chooser still runs, but activating a viewer does not restart
    // it.
    if (NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        _window = window;
        if (!_viewerCallback) {
            _viewerCallback =
                AddCallback(this, window, NoxFrmWindow::VIEWER_ACTIVATED(), &NoxVisAdvComboColor::ViewerActivatedCB);
        }
    }
}

void NoxVisAdvComboColor::ForgetChooser() {
    RemoveCallback(this, std::exchange(_colorCallback, 0));
    RemoveCallback(this, std::exchange(_deletionCallback, 0));
    RemoveCallback(this, std::exchange(_viewerCallback, 0));
    _window = nullptr;
    _chooser = nullptr;
}

void NoxVisAdvComboColor::StopExtraLine() {
    NoxColorChooserCursor* const chooser = _chooser.get();
    if (!chooser) {
        return;
    }
    // Unsubscribing comes first, so the destruction requested next does not come back through
    // ChooserDeletedCB. The local pointer is needed because this call clears _chooser.
    ForgetChooser();
    chooser->RequestDelayedDestruction();
}

void NoxVisAdvComboColor::ColorPickedCB(const NoxEvent& event) {
    // The chooser ends by itself once it has reported.
    ForgetChooser();
    const auto* const notification = dynamic_cast<const NoxNotificationWithData*>(event.notification);
    if (!notification || !notification->GetData()) {
        return;
    }
    // The data is read as three unsigned values in the order red, green, blue.
    const auto* const rgb = static_cast<const unsigned*>(notification->GetData());
    std::copy_n(rgb, _elementColor.size(), _elementColor.begin());
    if (SetSelectedColor(_elementColor[0], _elementColor[1], _elementColor[2], 1) == 0 &&
        _customState == kKeepsCustomColors) {
        KeepAsCustomColor(_elementColor);
    }
}

void NoxVisAdvComboColor::KeepAsCustomColor(const std::array<unsigned, 3>& color) {
    const int index = _nextCustomIndex;
    if (index < 0 || index >= kCustomCount) {
        return;
    }
    _lastCustomIndex = index;
    // The index is a position in _customOrder, which in turn names the entry to overwrite.
    auto& entry = _customColors[static_cast<std::size_t>(_customOrder[static_cast<std::size_t>(index)])];
    entry = {static_cast<int>(color[0]), static_cast<int>(color[1]), static_cast<int>(color[2]), 1};
    NoxSetCustomColors(_customColors);
    NoxSaveCustomColorsRepository();
}

void NoxVisAdvComboColor::ChooserDeletedCB() {
    ForgetChooser();
}

void NoxVisAdvComboColor::ViewerActivatedCB() {
    if (_chooser) {
        // Stopping and starting again ties the chooser's callbacks to the window that is current
        // now.
        StopExtraLine();
        StartChooser();
    }
}
