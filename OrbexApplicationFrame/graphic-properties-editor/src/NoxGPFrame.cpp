/*
 * Supplies the show, pick, low-int, inheritance, layer and rendering-style controls that the
 * property pages share, and the base page that holds them. A change in a control sets a bit in the
 * sub-frame, may tick the inheritance box, and is forwarded to the father. The base page listens
 * to its sub-frame and marks the editor page as modified. Its getters and setters pass through to
 * the sub-frame, and the setters take an HRESULT that PutSensitivity turns into a sensitive,
 * insensitive or mixed control. DestroyEditor must be called when the editor goes away, because
 * the page keeps plain pointers to it and to the editor page.
 */
#include "NoxGPFrame.h"

#include "NoxCmdWorkshop.h"
#include "NoxComboLayers.h"
#include "NoxComboRenderingStyle.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxEditorPage.h"
#include "NoxIVisProperties.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr NoxDlgStyle kSubFrameStyle = 0xC0000;
constexpr NoxDlgStyle kSeparatorStyle = 0x40000;
constexpr NoxDlgStyle kLayerComboStyle = 0x80140000;
constexpr int kLayerComboWidth = 11;
constexpr std::uint32_t kLeft = 30;
constexpr std::uint32_t kFill = 94;
constexpr std::uint32_t kTop = 16;

/// The workbenches of drawings (three), of diagrams (five) and of 2D layouts (two).
constexpr std::array<std::string_view, 10> kDraftingWorkbenches = {
    "Drafting",           "DraftingSheets", "DraftingDetails", "Diagrams", "DiagramsPiping",
    "DiagramsElectrical", "DiagramsFluid",  "DiagramsSystems", "Layout2D", "Layout2DViews",
};

// Without a current workbench the name is empty, which matches no entry of kDraftingWorkbenches.
NoxString GetCurrentWorkbenchName() {
    const NoxCmdWorkbench* const workbench = NoxCmdWorkbench::GetCurrent();
    return workbench ? workbench->GetName() : NoxString();
}

void SetChecked(NoxDlgCheckButton& check, unsigned value, HRESULT code) {
    check.SetChecked(value != 0);
    PutSensitivity(&check, code);
}

} // namespace

// Translates a read result into the look of a control. S_OK and kNoxVisUseOlderInterfaces enable
// it, E_FAIL and kNoxVisInsensitive disable it, and kNoxVisMixed shows differing values. Any other
// code keeps the present sensitivity, and a null dialog is ignored.
void PutSensitivity(NoxDialog* dialog, HRESULT code) {
    if (!dialog) {
        return;
    }
    switch (code) {
    case S_OK:
    case kNoxVisUseOlderInterfaces:
        dialog->SetSensitivity(NoxDialog::Sensitivity::Sensitive);
        break;
    case E_FAIL:
    case kNoxVisInsensitive:
        dialog->SetSensitivity(NoxDialog::Sensitivity::Insensitive);
        break;
    case kNoxVisMixed:
        dialog->SetSensitivity(NoxDialog::Sensitivity::Mixed);
        break;
    default:
        break;
    }
}

int IsDraftingWB() {
    const NoxString name = GetCurrentWorkbenchName();
    // The match is on the whole name, so a new drafting workbench has to be added to the table
    // before it counts.
    return std::ranges::find(kDraftingWorkbenches, name.View()) != kDraftingWorkbenches.end() ? 1 : 0;
}

// The show/pick sub-frame.

NoxShowAndPickAndInheritanceFrame::NoxShowAndPickAndInheritanceFrame(NoxDialog* parent, const NoxString& name,
                                                                     NoxDlgStyle style, int /*unused*/)
    : NoxDlgFrame(parent, name, style | 1) {
    auto* const separator = new NoxDlgSeparator(this, "sep", kSeparatorStyle);
    auto* const title = new NoxDlgLabel(this, "ShowPickLayerlabel");
    _show = new NoxDlgCheckButton(this, "ShowCheckButton");
    _pick = new NoxDlgCheckButton(this, "PickCheckButton");
    _lowInt = new NoxDlgCheckButton(this, "LowIntCheckButton");
    _inheritance = new NoxDlgCheckButton(this, "InheritanceCheckButton");
    _layerLabel = new NoxDlgLabel(this, "layerlabel");
    _layer = new NoxComboLayers(this, "LayerComboEditProperties", kLayerComboStyle, 0, 1, 1, 0, nullptr, nullptr);
    // The layer combo starts insensitive and stays so until SetLayer is given a code that enables
    // it.
    PutSensitivity(_layer, E_FAIL);
    _layer->SetVisibleTextWidth(kLayerComboWidth);
    _renderingStyleLabel = new NoxDlgLabel(this, "RSlabel");
    _renderingStyle = new NoxComboRenderingStyle(this, "RenderingStyleComboEditProperties", 0, 0);

    title->SetGridConstraints(0, 0, 1, 1, kLeft);
    // The separator spans two cells, over the layer controls and the rendering-style controls next
    // to the title.
    separator->SetGridConstraints(0, 1, 2, 1, kFill);
    _show->SetGridConstraints(1, 0, 1, 1, kLeft);
    _pick->SetGridConstraints(2, 0, 1, 1, kLeft);
    _lowInt->SetGridConstraints(3, 0, 1, 1, kLeft);
    _inheritance->SetGridConstraints(4, 0, 1, 1, kLeft);
    _layerLabel->SetGridConstraints(1, 1, 1, 1, kTop);
    _layer->SetGridConstraints(2, 1, 1, 1, kLeft);
    _renderingStyleLabel->SetGridConstraints(1, 2, 1, 1, kTop);
    _renderingStyle->SetGridConstraints(2, 2, 1, 1, kLeft);

    // The third argument is the bit that GetChange later tests, and the fourth tells whether the
    // change also ticks inheritance. Show and inheritance pass 0, so they are forwarded without
    // being recorded, and GetChange gives 0 for them.
    Follow(_pick, NoxDlgCheckModifyNotification::ClassName(), kPick, false);
    Follow(_show, NoxDlgCheckModifyNotification::ClassName(), 0, true);
    Follow(_lowInt, NoxDlgCheckModifyNotification::ClassName(), kLowInt, false);
    Follow(_inheritance, NoxDlgCheckModifyNotification::ClassName(), 0, false);
    // The layer combo is followed for both a selection and a modification, and both set the same
    // bit.
    Follow(_layer, NoxDlgComboSelectNotification::ClassName(), kLayer, true);
    Follow(_layer, NoxDlgComboModifyNotification::ClassName(), kLayer, true);
    Follow(_renderingStyle, NoxDlgComboSelectNotification::ClassName(), kRenderingStyle, false);
}

NoxString NoxShowAndPickAndInheritanceFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxDlgFrame::GetResourceFilename(level - 1);
}

void NoxShowAndPickAndInheritanceFrame::Follow(NoxCommand* control, const char* notification, unsigned change,
                                               bool inheritanceOn) {
    // The bit and the flag are captured by value, since they are parameters that are gone when the
    // notification arrives.
    AddAnalyseNotificationCB(control, notification, [=, this](NoxCommand* sender, NoxNotification* sent) {
        ModifyCB(sender, sent, change, inheritanceOn);
    });
}

// Runs for each followed control. A change to show or to the layer also ticks inheritance with
// S_OK, which makes that box sensitive and ends a mixed state. The notification is sent last, so
// the father reads the new state.
void NoxShowAndPickAndInheritanceFrame::ModifyCB(NoxCommand* /*sender*/, NoxNotification* notification, unsigned change,
                                                 bool inheritanceOn) {
    _changes |= change;
    if (inheritanceOn) {
        SetChecked(*_inheritance, 1, S_OK);
    }
    SendNotification(GetFather(), notification);
}

void NoxShowAndPickAndInheritanceFrame::ActivateInheritance(int shown) {
    _inheritance->SetVisibility(shown ? Visibility::Shown : Visibility::Hidden);
}

int NoxShowAndPickAndInheritanceFrame::GetChange(NoxVisPropertyType type) const {
    // Types without a bit of their own, such as NoxVPShow, fall to the default and count as
    // unchanged.
    switch (type) {
    case NoxVPLayer:
        return (_changes & kLayer) != 0;
    case NoxVPPick:
        return (_changes & kPick) != 0;
    case NoxVPLowInt:
        return (_changes & kLowInt) != 0;
    case NoxVPRenderingStyle:
        return (_changes & kRenderingStyle) != 0;
    default:
        return 0;
    }
}

unsigned NoxShowAndPickAndInheritanceFrame::GetPick() const {
    return _pick->IsChecked() ? 1 : 0;
}

unsigned NoxShowAndPickAndInheritanceFrame::GetShow() const {
    return _show->IsChecked() ? 1 : 0;
}

unsigned NoxShowAndPickAndInheritanceFrame::GetLowInt() const {
    return _lowInt->IsChecked() ? 1 : 0;
}

unsigned NoxShowAndPickAndInheritanceFrame::GetInheritance() const {
    return _inheritance->IsChecked() ? 1 : 0;
}

unsigned NoxShowAndPickAndInheritanceFrame::GetLayer() const {
    return static_cast<unsigned>(_layer->GetCurrentValue());
}

int NoxShowAndPickAndInheritanceFrame::GetRS() const {
    // Starts at 0, which is the result if GetSelected writes nothing.
    int style = 0;
    _renderingStyle->GetSelected(style);
    return style;
}

void NoxShowAndPickAndInheritanceFrame::SetPick(unsigned value, HRESULT code) {
    SetChecked(*_pick, value, code);
}

void NoxShowAndPickAndInheritanceFrame::SetShow(unsigned value, HRESULT code) {
    SetChecked(*_show, value, code);
}

void NoxShowAndPickAndInheritanceFrame::SetLowInt(unsigned value, HRESULT code) {
    SetChecked(*_lowInt, value, code);
}

void NoxShowAndPickAndInheritanceFrame::SetInheritance(unsigned value, HRESULT code) {
    SetChecked(*_inheritance, value, code);
}

void NoxShowAndPickAndInheritanceFrame::SetLayer(unsigned layer, HRESULT code) {
    _layer->SetCurrentValue(static_cast<int>(layer));
    // The label follows the combo, so both look enabled or disabled together.
    PutSensitivity(_layer, code);
    PutSensitivity(_layerLabel, code);
}

void NoxShowAndPickAndInheritanceFrame::SetRS(int style, HRESULT code) {
    _renderingStyle->SetSelect(style);
    PutSensitivity(_renderingStyle, code);
    PutSensitivity(_renderingStyleLabel, code);
}

// The base of the pages.

NoxGPFrame::NoxGPFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page, const NoxString& name,
                       NoxDlgStyle style, int withInheritance)
    : NoxDlgFrame(page, name, style), _editor(editor), _page(page) {
    _showPick = new NoxShowAndPickAndInheritanceFrame(this, withInheritance ? "SPFrame" : "SPIFrame", kSubFrameStyle,
                                                      withInheritance);
    // The sub-frame forwards its controls' notifications to this page, its father; these two
    // registrations turn them into a call of Select.
    SelectOn(_showPick, NoxDlgCheckModifyNotification::ClassName());
    SelectOn(_showPick, NoxDlgComboSelectNotification::ClassName());
}

NoxString NoxGPFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxDlgFrame::GetResourceFilename(level - 1);
}

void NoxGPFrame::SelectOn(NoxCommand* sender, const char* notification) {
    AddAnalyseNotificationCB(sender, notification, [this] { Select(); });
}

void NoxGPFrame::Select() {
    // The pointer is null after DestroyEditor, and a late notification then does nothing.
    if (_page) {
        _page->SetPageModification(ModeYesNo::Yes);
    }
}

void NoxGPFrame::SetPick(unsigned value, HRESULT code) {
    _showPick->SetPick(value, code);
}

unsigned NoxGPFrame::GetPick() const {
    return _showPick->GetPick();
}

void NoxGPFrame::SetLowInt(unsigned value, HRESULT code) {
    _showPick->SetLowInt(value, code);
}

unsigned NoxGPFrame::GetLowInt() const {
    return _showPick->GetLowInt();
}

void NoxGPFrame::SetShow(unsigned value, HRESULT code) {
    _showPick->SetShow(value, code);
}

unsigned NoxGPFrame::GetShow() const {
    return _showPick->GetShow();
}

void NoxGPFrame::SetLayer(unsigned layer, HRESULT code) {
    _showPick->SetLayer(layer, code);
}

unsigned NoxGPFrame::GetLayer() const {
    return _showPick->GetLayer();
}

// The sub-frame holds only global properties, so any other geometry gives 0 here.
int NoxGPFrame::GetChange(NoxVisPropertyType type, int geometry) const {
    return geometry == NoxVPGlobal ? _showPick->GetChange(type) : 0;
}

void NoxGPFrame::ResetChange() {
    _showPick->ResetChange();
}

void NoxGPFrame::ActivateInheritance(int shown) {
    _showPick->ActivateInheritance(shown);
}

// Called from the editor's destructor. The page may still exist after that, and clearing both
// pointers keeps Select from using an editor page that is gone.
void NoxGPFrame::DestroyEditor() {
    _editor = nullptr;
    _page = nullptr;
}

unsigned NoxGPFrame::GetInheritance() const {
    return _showPick->GetInheritance();
}

void NoxGPFrame::SetInheritance(unsigned value, HRESULT code) {
    _showPick->SetInheritance(value, code);
}

int NoxGPFrame::GetRS() const {
    return _showPick->GetRS();
}

void NoxGPFrame::SetRS(int style, HRESULT code) {
    _showPick->SetRS(style, code);
}

// Acts on the whole sub-frame, whereas SetShowSensitivity acts on the show box alone.
void NoxGPFrame::SetShowPickSensitivity(int sensitive) {
    _showPick->SetSensitive(sensitive != 0);
}

void NoxGPFrame::SetShowSensitivity(int sensitive) {
    // SetShow also sets this box's sensitivity, from its code, so a caller that wants the box
    // disabled must call this after SetShow.
    _showPick->GetShowCheck()->SetSensitive(sensitive != 0);
}
