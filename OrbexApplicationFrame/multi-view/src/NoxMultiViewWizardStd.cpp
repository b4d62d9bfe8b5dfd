// The wizard's Std page: the standard views, their directions, and the axis system that they are taken in.
#include "Nox2DReps.h"
#include "Nox2DViewer.h"
#include "NoxCallbackManager.h"
#include "NoxCmdSelectAxis.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLineList.h"
#include "NoxDlgNotify.h"
#include "NoxMsgCatalog.h"
#include "NoxMultiViewWizard.h"
#include "NoxViewButtons.h"

namespace {

constexpr NoxDlgStyle kEditorStyle = 0x200000;
constexpr NoxDlgStyle kWarningStyle = 0x8100200;
constexpr int kEditorWidth = 5;
constexpr int kGridMode = 1;
constexpr int kStretchMode = 3;
constexpr int kViewerMode = 5;
constexpr std::string_view kCatalog = "NoxMultiViewWizard";
// In the order x, y, z, which is also the index into _directionEditors and the axis that
// ViewDirChanged receives.
constexpr std::array<const char*, 3> kEditorNames = {"XDirection", "YDirection", "ZDirection"};

using nox::multiview::kViewButtons;
using nox::multiview::ViewButton;

/// A typed direction is a sign: a negative value stands for -1, anything else for +1.
int Sign(int value) {
    return value < 0 ? -1 : 1;
}

} // namespace

// Needs _std, the toolbar, the viewer frame and the separator in place, since it reads the first
// and lays out the others. Parents are created before the widgets inside them, and the grid comes
// last because it names them all.
void NoxMultiViewWizard::BuildStdPageWidgets() {
    for (const ViewButton& radio : kViewButtons) {
        auto* const widget = new NoxDlgRadioButton(_toolbar, radio.name);
        AddAnalyseNotificationCB(widget, widget->GetModifyNotification(), &NoxMultiViewWizard::ViewClicked, radio.view);
        // The radio buttons start out on the view that the configuration has selected.
        if (radio.view == _std->GetSelectedView()) {
            widget->SetChecked(true);
        }
        _viewRadios.push_back(widget);
    }
    NoxDlgFrame& main = *_mainFrame.get();
    _resetAll = new NoxDlgPushButton(&main, "MVWResetAll");
    _directionFrame = new NoxDlgFrame(&main, "MVWDirectionFrame");
    for (std::size_t axis = 0; axis < kEditorNames.size(); ++axis) {
        _directionEditors[axis] = new NoxDlgEditor(_directionFrame, kEditorNames[axis], kEditorStyle);
        _directionEditors[axis]->SetVisibleTextWidth(kEditorWidth);
    }
    _directionFrame->SetDefaultOrientation(NoxDlgLayout::Orientation::Vertical);
    _axisFrame = new NoxDlgFrame(&main, "MVWApplyToAxisFrame");
    _axisCheck = new NoxDlgCheckButton(_axisFrame, "SelectAxis");
    _axisList = new NoxDlgSelectorList(_axisFrame, "DisplaySelectedAxis");
    _axisList->SetVisibleTextHeight(1);
    _axisFrame->SetDefaultOrientation(NoxDlgLayout::Orientation::Vertical);
    ShowDirection();
    // Nobody hears this yet: the list is subscribed below, once the check's own callback is.
    _axisCheck->SetChecked(_std->GetAxisFlag() != 1, true);
    // Comes after the check is set, because the text depends on it.
    ShowAxisName();
    AttachStdPageGrid();
}

void NoxMultiViewWizard::AttachStdPageGrid() {
    NoxDlgFrame& main = *_mainFrame.get();
    main.AttachHorizontally(1, kViewerMode, {_toolbar, _viewerFrame});
    main.AttachHorizontally(2, kGridMode, {_directionFrame});
    main.AttachHorizontally(3, kGridMode, {_axisFrame});
    main.AttachHorizontally(4, kGridMode, {_separator});
    main.AttachHorizontally(5, kGridMode, {_resetAll});
    main.AttachVertically(1, kGridMode, {_toolbar, _separator});
    main.AttachVertically(2, kGridMode, {_viewerFrame, _directionFrame, _axisFrame, _resetAll});
    main.AttachVertically(3, kStretchMode, {_viewerFrame, _separator});
}

// Copies the selected direction from _std, which must exist, into the editors that do. The
// starting values (1, 0, 0) stand if GetDirection leaves its arguments alone.
void NoxMultiViewWizard::ShowDirection() {
    int x = 1;
    int y = 0;
    int z = 0;
    _std->GetDirection(x, y, z);
    const std::array<int, 3> values = {x, y, z};
    for (std::size_t axis = 0; axis < values.size(); ++axis) {
        if (_directionEditors[axis]) {
            _directionEditors[axis]->SetIntegerValue(values[axis]);
        }
    }
}

// Turns a typed number into a direction for the selected view. With (1, 0, 0) shown, typing -7 for
// y gives (0, -1, 0); in the isometric view (1, 1, 1) becomes (1, -1, 1), because there the other
// two axes are kept.
void NoxMultiViewWizard::ViewDirChanged(int axis) {
    if (!_std || axis < 0 || axis >= static_cast<int>(_directionEditors.size()) || !_directionEditors[axis]) {
        return;
    }
    const int view = _std->GetSelectedView();
    NoxDlgEditor& edited = *_directionEditors[axis];
    // Normalised before the loop reads it back. Even a typed 0 becomes 1, so the direction cannot
    // be all zeros.
    edited.SetIntegerValue(Sign(edited.GetIntegerValue()));
    std::array<int, 3> values{};
    for (std::size_t each = 0; each < values.size(); ++each) {
        NoxDlgEditor* const editor = _directionEditors[each];
        // Views other than the isometric one look along a single axis, so the other two editors
        // are cleared.
        if (editor && editor != &edited && view != NoxMultiViewStdConfig::kIsometricView) {
            editor->SetIntegerValue(0);
        }
        values[each] = editor ? editor->GetIntegerValue() : 0;
    }
    _std->SetDirection(values[0], values[1], values[2]);
    if (_previewViewer) {
        ReplaceRep(_viewsRep);
        _std->DrawView(_viewsRep.get());
        RefreshPreview({&_viewsRep});
    }
}

// The reset comes before the drawing and the editors, as both show what the configuration holds
// afterwards.
void NoxMultiViewWizard::ResetStdViews() {
    if (!_std) {
        return;
    }
    ReplaceRep(_viewsRep);
    _std->ResetAll();
    _std->DrawView(_viewsRep.get());
    ShowDirection();
    RefreshPreview({&_viewsRep});
}

// Stores the page, and with 1 as data also applies it to the viewer. The Manual configurations
// reload their standard views after the settings are written, and the applied state is remembered
// last, once nothing more changes.
void NoxMultiViewWizard::ApplyStdPage(int data) {
    // Corrected before WriteSettings, so that the incoherent set is not what gets stored. The
    // preview is redrawn because the correction may change the views it shows.
    if (!_std->IsCoherent()) {
        WarnOfIncoherence();
        _std->CorrectFromSelected();
        if (_previewViewer) {
            ReplaceRep(_viewsRep);
            _std->DrawView(_viewsRep.get());
            RefreshPreview({&_viewsRep});
        }
    }
    _std->WriteSettings();
    if (data == 1) {
        _std->ReadSettings();
        _std->ApplyToViewer();
    }
    if (_manual) {
        _manual->ReloadStandardViews();
    }
    // They are no edit of the Manual page, which Close would drop: what it goes back to has them too.
    if (_manualApplied) {
        _manualApplied->ReloadStandardViews();
    }
    RememberApplied(kStdPage);
}

// Blocks until the user answers, so the correction in ApplyStdPage waits for it. The English texts
// are the fallback for a message the catalog does not have.
void NoxMultiViewWizard::WarnOfIncoherence() {
    const NoxUnicodeString title =
        NoxMsgCatalog::BuildMessage(kCatalog, "MultiViewWarningPanel.Title", {}, NoxUnicodeString("Warning"));
    const NoxUnicodeString text = NoxMsgCatalog::BuildMessage(
        kCatalog, "StdViewWarning", {},
        NoxUnicodeString("The standard view set is incoherent \n It will be corrected automatically"));
    auto* const panel = new NoxDlgNotify(this, "MultiViewWarningPanel", kWarningStyle);
    panel->SetText(text);
    if (panel->DisplayBlocked(text, title) == NoxDlgNotify::Answer::Dismissed) {
        panel->SetVisibility(Visibility::Hidden);
        // Delayed, so that the panel outlives the call that is still using it.
        panel->RequestDelayedDestruction();
    }
}

// Ticking the check merely arms the list. The axis flag stays at 1 until an axis has really been
// picked, when AxisSelectionCompleated sets it to 0. Unticking ends a running selection, disarms
// the list and puts the flag back to 1.
void NoxMultiViewWizard::SelectAxisCB() {
    if (!_axisCheck || !_axisList) {
        return;
    }
    if (!_axisCheck->IsChecked()) {
        CancelAxisSelection();
        SubscribeAxisList(false);
        if (_std) {
            _std->SetAxisFlag(1);
        }
    } else {
        SubscribeAxisList(true);
    }
    ShowAxisName();
}

// A route of 0 means not subscribed. An existing subscription is dropped first in either case, so
// calling this twice with true leaves one callback and not two.
void NoxMultiViewWizard::SubscribeAxisList(bool subscribed) {
    if (_axisListRoute != 0) {
        RemoveAnalyseNotificationCB(std::exchange(_axisListRoute, 0));
    }
    if (subscribed && _axisList) {
        _axisListRoute = AddAnalyseNotificationCB(_axisList, _axisList->GetSelectNotification(),
                                                  &NoxMultiViewWizard::StartAxisSelectionCB);
    }
}

void NoxMultiViewWizard::StartAxisSelectionCB() {
    // One selection at a time: a further click on the list is ignored while a command is running.
    if (_axisCommand) {
        return;
    }
    auto* const command = new NoxCmdSelectAxis;
    _axisCommand = command;
    // Both outcomes go to the same handler, which tells them apart by the captured event name.
    for (const char* const event : {NoxCmdSelectAxis::AXIS_SELECTED(), NoxCmdSelectAxis::AXIS_NOT_SELECTED()}) {
        AddCallback(this, command, event, [this, event] { AxisSelectionCompleated(event); });
    }
}

// Ends a selection, whichever way it went. Without a picked axis the former axis, name and flag
// remain.
void NoxMultiViewWizard::AxisSelectionCompleated(const char* event) {
    NoxCmdSelectAxis* const command = _axisCommand.get();
    // Compared as text, not by pointer.
    if (command && _std && std::string_view(event) == NoxCmdSelectAxis::AXIS_SELECTED()) {
        _axisName = command->GetAxisName();
        _std->SetLocalAxis(command->GetAxis());
        _std->SetAxisFlag(0);
    }
    if (command) {
        // The callbacks go first, so that the dying command cannot call back. Destruction is
        // delayed because this runs inside the command's own notification, and clearing
        // _axisCommand lets StartAxisSelectionCB start the next one.
        RemoveCallbacksOn(this, command);
        command->RequestDelayedDestruction();
        _axisCommand = nullptr;
    }
    ShowAxisName();
}

// Asks the command to stop but leaves _axisCommand alone: that is cleared in
// AxisSelectionCompleated.
void NoxMultiViewWizard::CancelAxisSelection() {
    if (NoxCmdSelectAxis* const command = _axisCommand.get()) {
        command->Cancel(nullptr, nullptr);
    }
}

// Flag 1 means that no axis is in use, and the check then decides between the message that none is
// selected yet and the one for the local axis. With another flag value it is the name of the
// picked axis.
NoxUnicodeString NoxMultiViewWizard::GetSelectedAxisName() const {
    if (_std && _std->GetAxisFlag() == 1) {
        return NoxMsgCatalog::BuildMessage(kCatalog, _axisCheck && _axisCheck->IsChecked() ? "SelectAxisNoSel"
                                                                                           : "SelectAxisLocal");
    }
    return _axisName;
}

// The list serves as a display of one line, so it is emptied before the name is added. The line is
// left unselected, so that picking it again counts as a new selection.
void NoxMultiViewWizard::ShowAxisName() {
    if (_axisList) {
        _axisList->ClearLines();
        _axisList->SetLine(GetSelectedAxisName(), NoxDlgLineList::kAppend, NoxDlgLineList::LineMode::Insert);
        _axisList->ClearSelection();
    }
}
