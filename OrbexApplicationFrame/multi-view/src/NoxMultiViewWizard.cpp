/*
 * Runs a dialog of three tab pages, each with a configuration object behind it, and applies the
 * object of the current page. Build creates pages and objects once and reads the stored settings,
 * while BuildTabPage makes the widgets and the preview of the shown page anew whenever it is
 * called. The lock checks pass their values on to the current object at once, but the viewer and
 * the stored settings wait for ApplyAction. Copies of the applied objects are kept beside the live
 * ones. Dismiss puts these back and reads the stored settings over them, so edits that were not
 * applied are dropped.
 */
#include "NoxMultiViewWizard.h"
#include "NoxViewButtons.h"

#include "Nox2DReps.h"
#include "Nox2DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxCamera.h"
#include "NoxCmdSelectAxis.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLineList.h"
#include "NoxDlgNotify.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmLayout.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxManipulator.h"
#include "NoxMsgCatalog.h"
#include "NoxRscCatalog.h"
#include "NoxSettingRepository.h"
#include "NoxViewer.h"

#include <array>
#include <utility>

namespace {

constexpr NoxDlgStyle kDialogStyle = 0x8400000;
constexpr NoxDlgStyle kTabStyle = 0x400000;
constexpr NoxDlgStyle kFramedStyle = 0xc0000;
constexpr NoxDlgStyle kComboStyle = 0x1040000;
constexpr NoxDlgStyle kErrorPanelStyle = 0x10000000;
constexpr int kComboTextWidth = 15;
constexpr std::string_view kCatalog = "NoxMultiViewWizard";

/// The lines of the layout combo, by layout: their text's message key and their icon's resource key.
struct LayoutLine {
    const char* text;
    const char* icon;
};
// The place of a line is the layout's number, because the manual page selects its combo line by
// GetLayout. A new layout needs its line at the matching place.
constexpr std::array<LayoutLine, NoxMultiViewManualConfig::kLayoutCount> kLayoutLines = {{
    {"ComboText1", "FourView"},
    {"ComboText2", "RightLeft"},
    {"ComboText3", "TopBottom"},
    {"ComboText4", "HoriTiling2View"},
    {"ComboText5", "VertTiling2View"},
}};

constexpr int kPageCount = 3;
constexpr int kFillMode = 4;
constexpr int kGridMode = 1;
constexpr int kStretchMode = 3;

using nox::multiview::kViewButtons;
using nox::multiview::ViewButton;

/// The configurations that ApplyToViewer makes from the stored settings have a preview of their own.
constexpr int kStoredPreviewSize = 200;

NoxWeak<NoxMultiViewWizard> theWizard;

NoxSettingRepository* Repository() {
    return NoxSettingRepository::GetRepository(NoxMultiViewWizard::kRepository);
}

/// The old format has an anchor but no kind of configuration.
bool HoldsOldFormat(const NoxSettingRepository& repository) {
    return repository.IsPresent("MVWBaseAnchor") && !repository.IsPresent("MVWWhichConfig");
}

bool IsPage(int page) {
    return page >= 0 && page < kPageCount;
}

// Just the value 1 counts as on. Any other stored number shows an unchecked box.
NoxDialog::CheckState StateOf(int on) {
    return on == 1 ? NoxDialog::CheckState::Checked : NoxDialog::CheckState::Unchecked;
}

} // namespace

// Creates the wizard on first use and again once the weak reference is empty. The dialog has no
// pages until Build is called.
NoxMultiViewWizard* NoxMultiViewWizard::GetMultiViewWizard() {
    if (!theWizard) {
        theWizard = new NoxMultiViewWizard;
    }
    return theWizard.get();
}

const char* NoxMultiViewWizard::VIEWPOINT_CONFIGURATION_CHANGED() {
    return "NoxMultiViewWizardVIEWPOINT_CONFIGURATION_CHANGEDEvt";
}

// The status becomes 1 when ApplyAction runs on the automatic or the manual page. A missing
// repository, a missing setting or any other value gives 0.
int NoxMultiViewWizard::IsMultiViewConfigured() {
    const NoxSettingRepository* const repository = Repository();
    return repository && repository->ReadSettingOr("MVWConfigureStatus", 0) == 1 ? 1 : 0;
}

// Takes the layout that is current now, and Publish sends its notification through that one later.
// The configuration objects are created by Build, so methods that can run earlier test them for
// null.
NoxMultiViewWizard::NoxMultiViewWizard()
    : NoxDlgDialog(NoxFrmLayout::applicationWindow, "Title", kDialogStyle), _layout(NoxFrmLayout::GetCurrentLayout()) {
    OfferButtons({Button::OK, Button::Apply, Button::Close});
}

NoxMultiViewWizard::~NoxMultiViewWizard() = default;

// Level 0 is this class's own catalog. Higher levels go to the base class with one level taken
// off, so level 1 here is its level 0.
NoxString NoxMultiViewWizard::GetResourceFilename(int level) const {
    return level == 0 ? "NoxMultiViewWizard" : NoxDlgDialog::GetResourceFilename(level - 1);
}

NoxDlgTabPage* NoxMultiViewWizard::PageWidget(int page) const {
    // The order must match the values of the page constants, as the page number is the index.
    const std::array<NoxDlgTabPage*, kPageCount> pages = {_autoPage, _manualPage, _stdPage};
    return IsPage(page) ? pages[page] : nullptr;
}

// The three configuration objects must exist. The flag matters just for the old format, which
// stores no page: on dismissal the dialog then goes back to the automatic page, while on the first
// build the current page stays.
void NoxMultiViewWizard::ReadStoredSettings(bool dismissing) {
    if (const NoxSettingRepository* const repository = Repository()) {
        if (HoldsOldFormat(*repository)) {
            _auto->ReadOldSettings();
            if (dismissing) {
                _currentPage = kAutoPage;
            }
        } else {
            // A page that does not exist would have no widgets: such a value shows the first.
            if (int page = _currentPage; repository->ReadSetting("MVWWhichConfig", page) > 0) {
                // A stored 7, for example, is outside 0 to 2 and becomes the automatic page.
                _currentPage = IsPage(page) ? page : kAutoPage;
            }
            _auto->ReadSettings();
        }
    }
    // These stand outside the test above, so they run even when the wizard's own repository is not
    // available.
    _manual->ReadSettings();
    _std->ReadSettings();
}

// Copies the whole object, so later edits to the live one leave the remembered values alone. The
// name of the picked axis system belongs to the standard page and is kept with it.
void NoxMultiViewWizard::RememberApplied(int page) {
    if (page == kAutoPage) {
        _autoApplied = *_auto;
    } else if (page == kManualPage) {
        _manualApplied = *_manual;
    } else if (page == kStdPage) {
        _stdApplied = *_std;
        _axisNameApplied = _axisName;
    }
}

// Assigns into the live objects instead of replacing them, so pointers to them stay valid. A page
// for which nothing was remembered keeps its present values.
void NoxMultiViewWizard::RestoreApplied() {
    if (_autoApplied) {
        *_auto = *_autoApplied;
    }
    if (_manualApplied) {
        // The cells that the user selected stay selected.
        const auto selected = _manual->GetSelectedCells();
        *_manual = *_manualApplied;
        // The assignment overwrites the selection too, so it has to be saved before and set again
        // after.
        _manual->SetSelectedCells(selected);
    }
    if (_stdApplied) {
        // So does the view that the user selected.
        const int view = _std->GetSelectedView();
        *_std = *_stdApplied;
        _std->SelectView(view);
        _axisName = _axisNameApplied;
    }
}

void NoxMultiViewWizard::Build() {
    // Later calls keep the pages, the objects and their callbacks. They make the current page's
    // widgets anew and show the dialog again, which Dismiss had only hidden.
    if (_built) {
        BuildTabPage();
        _tabContainer->SelectPosition(_currentPage);
        SetVisibility(Visibility::Shown);
        return;
    }
    _tabContainer = new NoxDlgTabContainer(this, "MVPTabContainer", kTabStyle);
    _autoPage = new NoxDlgTabPage(_tabContainer, "MVPTabPageAuto", kTabStyle);
    _manualPage = new NoxDlgTabPage(_tabContainer, "MVPTabPageManual", kTabStyle);
    _stdPage = new NoxDlgTabPage(_tabContainer, "MVPTabPageStd", kTabStyle);
    _auto = std::make_unique<NoxMultiViewAutoConfig>(_previewWidth, _previewHeight);
    _manual = std::make_unique<NoxMultiViewManualConfig>(_previewWidth, _previewHeight);
    _std = std::make_unique<NoxMultiViewStdConfig>(_previewWidth, _previewHeight);
    // The order matters: the objects must exist before they are read, and be read before they are
    // remembered. That way a Dismiss without any Apply goes back to the stored values and not to
    // the defaults.
    ReadStoredSettings(false);
    for (const int each : {kAutoPage, kManualPage, kStdPage}) {
        RememberApplied(each);
    }
    _built = true;
    BuildTabPage();
    _tabContainer->SelectPosition(_currentPage);

    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NoxMultiViewWizard::Dismiss);
    AddAnalyseNotificationCB(this, GetOKNotification(), &NoxMultiViewWizard::OKAction);
    AddAnalyseNotificationCB(this, GetCloseNotification(), &NoxMultiViewWizard::Dismiss);
    AddAnalyseNotificationCB(this, GetApplyNotification(), &NoxMultiViewWizard::ApplyAction, 1);
    // Added after the first SelectPosition, so that selection cannot reach TabPageChanged and
    // build the page a second time.
    AddAnalyseNotificationCB(_tabContainer, _tabContainer->GetSelectNotification(),
                             &NoxMultiViewWizard::TabPageChanged);
    AttachHorizontally(0, kFillMode, {_tabContainer});
    AttachVertically(0, kFillMode, {_tabContainer});
    SetVisibility(Visibility::Shown);
}

// Replaces the widgets of the page shown before with those of the current one. It does nothing
// before Build has made the tab container, or when the page number has no widget.
void NoxMultiViewWizard::BuildTabPage() {
    NoxDlgTabPage* const page = PageWidget(_currentPage);
    if (!_tabContainer || !page) {
        return;
    }
    // The page shown before goes, with all its widgets; the configuration objects keep what they showed, and the
    // handles go into the new preview.
    if (_previewViewer) {
        // The drawings and the manipulator's callbacks are detached while the viewer still exists.
        // Its pointer is then cleared, as the viewer itself goes later.
        for (NoxOwnedRep<Nox2DBagRep>* const rep : {&_selectionRep, &_layoutRep, &_viewsRep}) {
            RemoveFromPreview(*rep);
            *rep = {};
        }
        RemoveAnalyseNotificationCBs(&_previewViewer->GetManipulatorToActivate());
        _previewViewer->RequestDelayedDestruction();
        _previewViewer = nullptr;
    }
    // The member is emptied before the frame is deleted, so it does not point to a dying frame.
    // The widgets inside go with the frame, so the pointers to them must be cleared as well.
    NoxCommandDeletion(std::exchange(_mainFrame, {}).get());
    _viewButtons.clear();
    // SetUpChecks tells from null pointers which widgets the page lacks. A pointer added for a new
    // widget has to be reset here too, or the next page would use a deleted widget.
    _configureFrame = _rotateTranslateFrame = _syncFrame = nullptr;
    _layoutCombo = nullptr;
    _rotateCheck = _translateCheck = _syncCheck = nullptr;
    _viewRadios.clear();
    _resetAll = nullptr;
    _directionFrame = _axisFrame = nullptr;
    _directionEditors = {};
    _axisCheck = nullptr;
    _axisList = nullptr;
    _axisListRoute = 0;

    BuildCommonWidgets(*page);
    if (_currentPage != kStdPage) {
        BuildViewPageWidgets();
    } else if (_std) {
        BuildStdPageWidgets();
    }
    // Needs the finished widgets and the lock values that the page's build method has just read
    // from its object.
    SetUpChecks();
    if (_previewViewer) {
        AddAnalyseNotificationCB(&_previewViewer->GetManipulatorToActivate(), NoxManipulator::GetRAZActivate(),
                                 &NoxMultiViewWizard::ActiveCB);
        _previewViewer->SetBackgroundColor({1.0F, 1.0F, 1.0F});
        _previewViewer->SetDrillSelector(false);
    }
    Init();
    RefreshPreview({&_handleBag, &_selectionRep, &_layoutRep, &_viewsRep});
}

// Makes what the pages share. The toolbar is still empty here, and the page's own build method
// puts its buttons in.
void NoxMultiViewWizard::BuildCommonWidgets(NoxDialog& page) {
    _mainFrame = new NoxDlgFrame(&page, "MVWMainFrame", kFramedStyle);
    NoxDlgFrame& main = *_mainFrame.get();
    _viewerFrame = new NoxDlgFrame(&main, "MVWViewerFrame");
    _previewViewer = new Nox2DViewer(_viewerFrame, "MVWPanelViewer", kFramedStyle, _previewWidth, _previewHeight);
    _toolbar = new NoxDlgFrame(&main, "MVWToolBar", kFramedStyle);
    _toolbar->SetDefaultOrientation(NoxDlgLayout::Orientation::Horizontal);
    _separator = new NoxDlgSeparator(&main, "MVSep");
}

void NoxMultiViewWizard::BuildViewPageWidgets() {
    NoxDlgFrame& main = *_mainFrame.get();
    // The view goes along as callback data, so one ViewClicked serves the whole row of buttons.
    for (const ViewButton& button : kViewButtons) {
        auto* const widget = new NoxDlgPushButton(_toolbar, button.name);
        AddAnalyseNotificationCB(widget, widget->GetActivateNotification(), &NoxMultiViewWizard::ViewClicked,
                                 button.view);
        _viewButtons.push_back(widget);
    }
    _configureFrame = new NoxDlgFrame(&main, "MVWConfigureFrame");
    _layoutCombo = new NoxDlgCombo(_configureFrame, "MVWConfigSelect", kComboStyle);
    _configureFrame->SetDefaultOrientation(NoxDlgLayout::Orientation::Horizontal);
    if (_currentPage == kManualPage) {
        FillLayoutCombo();
        _manualLayout = _manual->GetLayout();
        // The line is selected before SetUpChecks adds ConfigChanged to the combo, so this does
        // not count as a change by the user.
        _layoutCombo->SelectLine(_manualLayout);
        // The order is synchronisation, rotation, translation, as on the automatic page below.
        _values = {_manual->GetSynchronisation(), _manual->GetRotationLock(), _manual->GetTranslationLock()};
    }

    _rotateTranslateFrame = new NoxDlgFrame(&main, "MVWRotateTranslateFrame", kFramedStyle);
    _rotateCheck = new NoxDlgCheckButton(_rotateTranslateFrame, "MVWRotate");
    _translateCheck = new NoxDlgCheckButton(_rotateTranslateFrame, "MVWTranslate");
    _rotateTranslateFrame->SetDefaultOrientation(NoxDlgLayout::Orientation::Horizontal);
    _syncFrame = new NoxDlgFrame(&main, "MVWSyncFrame", kFramedStyle);
    _syncCheck = new NoxDlgCheckButton(_syncFrame, "MVWSyncCheckButton");
    _syncFrame->SetDefaultOrientation(NoxDlgLayout::Orientation::Horizontal);
    AttachViewPageGrid();

    // The automatic page builds the same widgets and hides the two frames it has no use for. The
    // grid and SetUpChecks therefore work for both pages, though the combo has no lines here.
    if (_currentPage == kAutoPage) {
        _values = {_auto->GetSynchronisation(), _auto->GetRotationLock(), _auto->GetTranslationLock()};
        _configureFrame->SetVisibility(Visibility::Hidden);
        _toolbar->SetVisibility(Visibility::Hidden);
    }
}

void NoxMultiViewWizard::FillLayoutCombo() {
    _layoutCombo->SetVisibleTextWidth(kComboTextWidth);
    NoxRscCatalog icons;
    // Without the icon catalog the combo stays empty and an error panel shows the reason. The rest
    // of the page is still built.
    if (!icons.LoadRscCatalog(kCatalog)) {
        auto* const error = new NoxDlgNotify(this, "Error", kErrorPanelStyle);
        error->SetText(icons.GetError());
        error->SetVisibility(Visibility::Shown);
        return;
    }
    // The lines are appended in table order, which keeps line and layout numbers equal. A missing
    // icon gives an empty name and the line keeps its text.
    for (const LayoutLine& line : kLayoutLines) {
        _layoutCombo->SetLine(NoxMsgCatalog::BuildMessage(kCatalog, line.text), NoxDlgLineList::kAppend,
                              NoxDlgLineList::LineMode::Insert,
                              NoxString(icons.GetCatalogRsc(line.icon).value_or(NoxUnicodeString()).View()));
    }
}

// The frames must exist already, as they are attached by their pointers. Toolbar and viewer share
// horizontal position 2. The viewer frame and the separator are also attached at vertical position
// 3, in the stretching mode.
void NoxMultiViewWizard::AttachViewPageGrid() {
    NoxDlgFrame& main = *_mainFrame.get();
    main.AttachHorizontally(1, kGridMode, {_configureFrame});
    main.AttachHorizontally(2, kGridMode, {_toolbar, _viewerFrame});
    main.AttachHorizontally(3, kGridMode, {_rotateTranslateFrame});
    main.AttachHorizontally(4, kGridMode, {_separator});
    main.AttachHorizontally(5, kGridMode, {_syncFrame});
    main.AttachVertically(1, kGridMode, {_toolbar, _separator});
    main.AttachVertically(2, kGridMode, {_configureFrame, _viewerFrame, _rotateTranslateFrame, _syncFrame});
    main.AttachVertically(3, kStretchMode, {_viewerFrame, _separator});
}

// Each state is set before its callback is added, so filling in the values does not run the
// callback. The null tests skip widgets that the current page does not have.
void NoxMultiViewWizard::SetUpChecks() {
    if (_syncCheck) {
        _syncCheck->SetState(StateOf(_values.synchronisation));
        AddAnalyseNotificationCB(_syncCheck, _syncCheck->GetModifyNotification(), &NoxMultiViewWizard::SynchroAction);
    }
    if (_rotateCheck) {
        _rotateCheck->SetState(StateOf(_values.rotationLock));
        AddAnalyseNotificationCB(_rotateCheck, _rotateCheck->GetModifyNotification(),
                                 &NoxMultiViewWizard::RotationLock);
    }
    if (_translateCheck) {
        _translateCheck->SetState(StateOf(_values.translationLock));
        AddAnalyseNotificationCB(_translateCheck, _translateCheck->GetModifyNotification(),
                                 &NoxMultiViewWizard::TranslationLock);
    }
    if (_layoutCombo) {
        AddAnalyseNotificationCB(_layoutCombo, _layoutCombo->GetSelectNotification(),
                                 &NoxMultiViewWizard::ConfigChanged);
        AddAnalyseNotificationCB(_layoutCombo, _layoutCombo->GetCloseUpNotification(),
                                 &NoxMultiViewWizard::RefreshPreviewViewer);
    }
    if (_resetAll) {
        AddAnalyseNotificationCB(_resetAll, _resetAll->GetActivateNotification(), &NoxMultiViewWizard::ResetStdViews);
    }
    // The axis index goes along as data, so ViewDirChanged knows which of the editors was changed.
    for (int axis = 0; axis < static_cast<int>(_directionEditors.size()); ++axis) {
        if (NoxDlgEditor* const editor = _directionEditors[axis]) {
            AddAnalyseNotificationCB(editor, editor->GetModifyNotification(), &NoxMultiViewWizard::ViewDirChanged,
                                     axis);
        }
    }
    if (_axisCheck) {
        AddAnalyseNotificationCB(_axisCheck, _axisCheck->GetModifyNotification(), &NoxMultiViewWizard::SelectAxisCB);
        // A page built with the check on takes picks from its list at once.
        SubscribeAxisList(_axisCheck->IsChecked());
    }
}

void NoxMultiViewWizard::SetCurrentTabPage(int page) {
    if (page < 0 || !_tabContainer) {
        return;
    }
    _tabContainer->SelectPosition(page);
    // A pending pick has to end before BuildTabPage deletes the widgets it belongs to. The page is
    // then read back from the container, so _currentPage is what was really selected.
    CancelAxisSelection();
    _currentPage = _tabContainer->GetSelectedPosition();
    BuildTabPage();
}

// Page -1 means all pages, which is how Dismiss makes them available again. Pages that have not
// been built are skipped.
void NoxMultiViewWizard::SetTabPageAvailability(int page, int available) {
    const Sensitivity sensitivity = available != 0 ? Sensitivity::Sensitive : Sensitivity::Insensitive;
    for (int each = 0; each < kPageCount; ++each) {
        if (NoxDlgTabPage* const widget = PageWidget(each); widget && (page == -1 || page == each)) {
            widget->SetSensitivity(sensitivity);
        }
    }
}

void NoxMultiViewWizard::TabPageChanged() {
    CancelAxisSelection();
    _currentPage = _tabContainer->GetSelectedPosition();
    BuildTabPage();
}

void NoxMultiViewWizard::RotationLock() {
    if (!_rotateCheck) {
        return;
    }
    _values.rotationLock = _rotateCheck->IsChecked() ? 1 : 0;
    // A lock and synchronisation exclude each other, so switching the lock on clears
    // synchronisation in the values and in its box. Switching it off does not bring
    // synchronisation back. Both locks may be on together.
    if (_values.rotationLock == 1) {
        _values.synchronisation = 0;
        if (_syncCheck) {
            _syncCheck->SetChecked(false);
        }
    }
    PassLocksOn();
}

void NoxMultiViewWizard::TranslationLock() {
    if (!_translateCheck) {
        return;
    }
    _values.translationLock = _translateCheck->IsChecked() ? 1 : 0;
    if (_values.translationLock == 1) {
        _values.synchronisation = 0;
        if (_syncCheck) {
            _syncCheck->SetChecked(false);
        }
    }
    PassLocksOn();
}

void NoxMultiViewWizard::SynchroAction() {
    if (!_syncCheck) {
        return;
    }
    _values.synchronisation = _syncCheck->IsChecked() ? 1 : 0;
    // The other side of the rule in RotationLock and TranslationLock: synchronisation clears both
    // locks.
    if (_values.synchronisation == 1) {
        _values.rotationLock = _values.translationLock = 0;
        for (NoxDlgCheckButton* const check : {_rotateCheck, _translateCheck}) {
            if (check) {
                check->SetChecked(false);
            }
        }
    }
    PassLocksOn();
}

// Passes on the three values together, because one click can change more than the value of its own
// box. On the standard page nothing is passed on.
void NoxMultiViewWizard::PassLocksOn() {
    if (_currentPage == kAutoPage && _auto) {
        _auto->SetSynchronisation(_values.synchronisation);
        _auto->SetRotationLock(_values.rotationLock);
        _auto->SetTranslationLock(_values.translationLock);
    } else if (_currentPage == kManualPage && _manual) {
        // The locks are those of the selected cell.
        _manual->SetSynchronisation(_values.synchronisation);
        _manual->SetRotationLock(_values.rotationLock);
        _manual->SetTranslationLock(_values.translationLock);
    }
}

void NoxMultiViewWizard::ApplyAction(int data) {
    CancelAxisSelection();
    if (_currentPage == kStdPage) {
        // Only this page tells Apply (1) from OK (0): it turns the camera on Apply. It publishes nothing.
        if (_std) {
            ApplyStdPage(data);
        }
        return;
    }
    // Once MVWWhichConfig is written, HoldsOldFormat is false, and the settings are read in the
    // new format from then on. The object's own values must therefore be stored too, which
    // WriteSettings does below.
    if (NoxSettingRepository* const repository = Repository()) {
        repository->WriteSetting("MVWWhichConfig", _currentPage);
        repository->WriteSetting("MVWConfigureStatus", 1);
        repository->SaveRepository();
    }
    if (_currentPage == kAutoPage && _auto) {
        _auto->ApplyToViewer();
        _auto->WriteSettings();
    } else if (_currentPage == kManualPage && _manual) {
        _manual->ApplyToViewer();
        _manual->WriteSettings();
    }
    // From here on Dismiss goes back to these values. The notification comes last, so listeners
    // find the viewer and the settings already changed.
    RememberApplied(_currentPage);
    Publish();
}

// On the automatic and manual pages ApplyAction has just remembered the values, so the restore in
// Dismiss keeps them.
void NoxMultiViewWizard::OKAction() {
    ApplyAction(0);
    Dismiss();
}

void NoxMultiViewWizard::Dismiss() {
    CancelAxisSelection();
    SetVisibility(Visibility::Hidden);
    // The three objects are missing if Build was never called, and then there is nothing to
    // restore.
    if (_auto && _manual && _std) {
        // What was not applied goes: the values of the last Apply come back before the stored ones are read over them.
        RestoreApplied();
        ReadStoredSettings(true);
    }
    SetTabPageAvailability(-1, 1);
}

// Works on temporary objects filled from the stored settings, so it needs no built dialog and
// leaves edits in an open one alone.
void NoxMultiViewWizard::ApplyToViewer() {
    if (const NoxSettingRepository* const repository = Repository()) {
        // The page shown stays: the stored kind only chooses what is applied.
        int kind = _currentPage;
        // The old format is tested first because it has no stored kind. The branch below would
        // then decide by the current page.
        if (HoldsOldFormat(*repository)) {
            NoxMultiViewAutoConfig config(kStoredPreviewSize, kStoredPreviewSize);
            config.ReadOldSettings();
            config.ApplyToViewer();
        } else if (repository->ReadSetting("MVWWhichConfig", kind), kind == kAutoPage) {
            NoxMultiViewAutoConfig config(kStoredPreviewSize, kStoredPreviewSize);
            config.ReadSettings();
            config.ApplyToViewer();
        } else if (kind == kManualPage) {
            // No branch takes the kind of the standard page, so for it just the notification is
            // sent.
            NoxMultiViewManualConfig config(kStoredPreviewSize, kStoredPreviewSize);
            config.ReadSettings();
            config.ApplyToViewer();
        }
    }
    Publish();
}

void NoxMultiViewWizard::Reset() {
    NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(viewer);
    if (!split) {
        return;
    }
    Nox3DViewpoint* const main = viewer->GetMain3DViewpoint();
    // The camera is taken before the split is removed, so the view of the main viewpoint can be
    // given to the one that remains.
    const NoxICamera_var camera = main ? CreateCameraFromViewpoint(*main) : nullptr;
    split->SetViewConfig(nullptr);
    // The main viewpoint is asked for again, because the pointer from before may not be the main
    // one after the change.
    if (Nox3DViewpoint* const home = viewer->GetMain3DViewpoint(); camera && home) {
        ApplyCameraToViewpoint(*home, *camera, 0);
    }
    Publish();
}

void NoxMultiViewWizard::Publish() {
    // Without a layout nobody is told. Listeners get the wizard itself as the sender.
    if (NoxFrmLayout* const layout = _layout.get()) {
        layout->GetCallbackManager()->DispatchCallbacks(VIEWPOINT_CONFIGURATION_CHANGED(), this);
    }
}
