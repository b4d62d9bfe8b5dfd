/*
 * Builds sub-frames in which a user picks a colour together with a line type and weight, a symbol,
 * or a transparency. Each frame holds a FrameValues, which keeps the colour combo, a mask of the
 * properties the frame shows and a mask of those the user changed. A choice in a control runs a
 * callback that marks the property and passes the notification to the frame's father, which can
 * then query GetChange and the getters. The setters go the other way: they fill a control and turn
 * an HRESULT into its sensitivity. The first frame also has an inheritance mode, in which a combo
 * can show no value.
 */
#include "NoxColorAndDashedAndWeightFrame.h"

#include "NoxComboOpacity.h"
#include "NoxDlgCombo.h"
#include "NoxDlgRangedValue.h"
#include "NoxGPFrame.h"
#include "NoxMsgCatalog.h"
#include "NoxPropertyCombo.h"
#include "NoxVisDefaults.h"
#include "TransparencySlider.h"

#include <string>

namespace {

constexpr NoxDlgStyle kColorComboStyle = 0x40000;
constexpr unsigned kWhite = 255;
constexpr int kColorContent = 0;
constexpr unsigned kFirstValue = 1;

// The attachments of a sub-frame's lines.
constexpr int kLeft = 1;
constexpr int kRightOfFirst = 2;
constexpr int kOwnLine = 3;
constexpr int kRight = 4;

// Each property type is a bit position, so a type whose value is 3 gives 8. The type must be less
// than the number of bits in unsigned, because a larger shift is undefined.
unsigned Bit(NoxVisPropertyType type) {
    return 1U << type;
}

} // namespace

namespace nox::graphic_tab {

// Stores only the address of the frame, so it may be called while that frame is still under
// construction. The frame must outlive this object, which holds here because each frame has it as
// a member. A type listed twice has no further effect on the mask.
FrameValues::FrameValues(NoxDlgFrame& frame, std::initializer_list<NoxVisPropertyType> shown) : _frame(&frame) {
    for (const NoxVisPropertyType type : shown) {
        _shown |= Bit(type);
    }
}

// Must run before GetColor or SetColor, which dereference _color without a test; the frame
// constructors call it while they create their controls.
NoxComboColor* FrameValues::MakeColorCombo(const NoxString& name) {
    _color = new NoxComboColor(_frame, name, kColorComboStyle, kWhite, kWhite, kWhite, kColorContent, 0, 0);
    return _color;
}

int FrameValues::GetColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _color->GetSelectedColor(red, green, blue);
}

void FrameValues::SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    // The colour is put in the combo whatever the code is; the code decides the sensitivity alone.
    _color->SetSelectedColor(red, green, blue);
    PutSensitivity(_color->GetCombo(), code);
}

bool FrameValues::Shows(NoxVisPropertyType type) const {
    return (_shown & Bit(type)) != 0;
}

// Gives 0 for a type outside the frame's shown list, even if Change was called with it.
int FrameValues::GetChange(NoxVisPropertyType type) const {
    return Shows(type) && (_changes & Bit(type)) != 0;
}

void FrameValues::Change(NoxVisPropertyType type, NoxNotification* notification) {
    // The bit is set before the notification goes out, so a father that calls GetChange while
    // handling it already finds the change.
    _changes |= Bit(type);
    _frame->SendNotification(_frame->GetFather(), notification);
}

// The range is 0 to 255 in both transparency modes; the mode decides only the step count and the
// help text. With the mode off, SnapTransparency and ReadTransparency reduce the slider to two
// values, 0 and 128.
NoxDlgSlider* CreateTransparencySlider(NoxDialog* parent, const NoxString& name, std::string_view catalog) {
    constexpr int kFineSteps = 255;
    constexpr int kCoarseSteps = 2;
    constexpr float kMaximum = 255.0F;
    auto* const slider = new NoxDlgSlider(parent, name);
    const int mode = NoxGetTransparencyMode();
    slider->SetDecimalCount(0);
    slider->SetRange(0.0F, kMaximum, mode ? kFineSteps : kCoarseSteps);
    slider->SetValue(0.0F);
    if (IsBalloonsActive()) {
        NoxMsgCatalog messages;
        // The key ends in 1 when the mode is on and in 0 when it is off. A catalog that cannot be
        // loaded gives the text "Undefined", while a loaded catalog without the key gives an empty
        // help text.
        const std::string key = "TranspSliderShortHelp" + std::to_string(mode ? 1 : 0);
        slider->SetShortHelp(messages.LoadMsgCatalog(catalog) ? messages.GetCatalogMsg(key).value_or(NoxUnicodeString())
                                                              : NoxUnicodeString("Undefined"));
    }
    return slider;
}

constexpr unsigned kHalfTransparent = 128;

// With the mode off, a slider that stands at 40 or at 255 reads as 128, and only exactly 0 reads
// as 0. With the mode on, the cast drops the fraction, so 99.7 reads as 99.
unsigned ReadTransparency(const NoxDlgSlider& slider) {
    if (!NoxGetTransparencyMode() && slider.GetValue() != 0.0F) {
        return kHalfTransparent;
    }
    return static_cast<unsigned>(slider.GetValue());
}

// With the mode off, a slider pushed to its maximum of 255 is moved back to 128, so that its
// position agrees with what ReadTransparency returns. Other positions are left where they are.
void SnapTransparency(NoxDlgSlider& slider) {
    if (!NoxGetTransparencyMode() && slider.GetValue() == slider.GetMaximum()) {
        slider.SetValue(static_cast<float>(kHalfTransparent));
    }
}

} // namespace nox::graphic_tab

using namespace nox::graphic_tab;

// Colour, line type and weight.

NoxColorAndDashedAndWeightFrame::NoxColorAndDashedAndWeightFrame(NoxDialog* parent, const NoxString& name,
                                                                 NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style), _values(*this, {NoxVPColor, NoxVPLineType, NoxVPWidth}) {
    auto* const colorLabel = new NoxDlgLabel(this, "CDWComboColorLabel");
    auto* const dashedLabel = new NoxDlgLabel(this, "DashedComboLabel");
    auto* const weightLabel = new NoxDlgLabel(this, "WeightComboLabel");
    NoxComboColor* const color = _values.MakeColorCombo("CDWComboColor");
    _dashed = new NoxComboDashed(this, "DashedCombo", 0, static_cast<int>(kFirstValue), 0);
    _weight = new NoxComboWeight(this, "WeightCombo", 0, static_cast<int>(kFirstValue), 0);
    // Drafting workbenches offer one more line type, the break line. GetDashed and SetDashed
    // translate between its place in the combo and the value 0 used outside.
    if (IsDraftingWB()) {
        _dashed->AddOtherType(NoxMsgCatalog::BuildMessage(ClassName(), "BreakLine", {}, "Break line").Str(), 0);
    }
    // The labels share one horizontal attachment and the combos the next, while the vertical ones
    // pair each label with its combo. The colour pair is attached on both its left and its right.
    AttachHorizontally(1, kLeft, {colorLabel, dashedLabel, weightLabel});
    AttachHorizontally(2, kLeft, {color, _dashed, _weight});
    AttachVertically(1, kLeft, {colorLabel, color});
    AttachVertically(2, kRight, {colorLabel, color});
    AttachVertically(3, kRight, {dashedLabel, _dashed});
    AttachVertically(4, kRight, {weightLabel, _weight});

    const std::pair<NoxCommand*, NoxVisPropertyType> combos[] = {
        {color, NoxVPColor}, {_dashed, NoxVPLineType}, {_weight, NoxVPWidth}};
    for (const auto& [combo, chosen] : combos) {
        // The lambda captures this copy by value, so it stays valid after the local array is gone.
        const NoxVisPropertyType type = chosen;
        AddAnalyseNotificationCB(
            combo, NoxDlgComboSelectNotification::ClassName(),
            [this, type](NoxCommand* sender, NoxNotification* notification) { Choose(type, sender, notification); });
    }
}

// Level 0 names this class's own resource file; a higher level is passed to the base with one
// less, so level 2 here is level 1 there.
NoxString NoxColorAndDashedAndWeightFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxDlgFrame::GetResourceFilename(level - 1);
}

void NoxColorAndDashedAndWeightFrame::Choose(NoxVisPropertyType type, NoxCommand* /*combo*/,
                                             NoxNotification* notification) {
    // Outside inheritance mode a choice is just recorded and forwarded. Inside it, choosing None
    // clears the imposed bit and choosing a value sets it, before the father is notified and can
    // read GetTypeInheritance.
    if (_inheritanceMode) {
        const bool none = IsNoneChosen(type);
        if (none) {
            ShowNone(type);
        }
        PutInheritance(type, none ? 0 : 1);
    }
    _values.Change(type, notification);
}

bool NoxColorAndDashedAndWeightFrame::IsNoneChosen(NoxVisPropertyType type) const {
    unsigned value = 0;
    switch (type) {
    case NoxVPColor:
        // Only the return code matters here, so one variable can receive all three components.
        return GetColor(&value, &value, &value) == NoxComboColor::kNoneChosen;
    case NoxVPLineType:
        return _dashed->GetSelectLineType(value) == NoxComboDashed::kNoneChosen;
    case NoxVPWidth:
        return _weight->GetSelectThickness(value) == NoxComboWeight::kNoneChosen;
    default:
        return false;
    }
}

// Resets the combo's display only; the imposed bit is left to PutInheritance.
void NoxColorAndDashedAndWeightFrame::ShowNone(NoxVisPropertyType type) {
    switch (type) {
    case NoxVPColor:
        _values.GetColorCombo()->SetSpecialSelection(NoxComboColorSelectionNone, 0);
        break;
    case NoxVPLineType:
        _dashed->SetSelectedNot();
        break;
    case NoxVPWidth:
        _weight->SetSelectedNot();
        break;
    default:
        break;
    }
}

// Adds a None line to the three combos and makes Choose look for it from then on. The combos must
// exist, so this can run only after the constructor.
void NoxColorAndDashedAndWeightFrame::ActivateInheritance() {
    _inheritanceMode = true;
    _values.GetColorCombo()->CreateNoneLine();
    _dashed->CreateNoneLine();
    _weight->CreateNoneLine();
}

int NoxColorAndDashedAndWeightFrame::GetChange(NoxVisPropertyType type) const {
    return _values.GetChange(type);
}

int NoxColorAndDashedAndWeightFrame::GetTypeInheritance(NoxVisPropertyType type) const {
    // The imposed bit says that the object's value applies to its children; a type that the frame
    // does not show gives 0.
    return _values.Shows(type) && (_imposed & Bit(type)) != 0;
}

// A nonzero argument only sets the bit and leaves the combo's value as it is. Zero also switches
// the combo to None, so a caller that fills in a value must do so before calling this, or the
// value would replace the None.
void NoxColorAndDashedAndWeightFrame::PutInheritance(NoxVisPropertyType type, unsigned imposed) {
    if (!_values.Shows(type)) {
        return;
    }
    if (imposed) {
        _imposed |= Bit(type);
        return;
    }
    ShowNone(type);
    _imposed &= ~Bit(type);
}

int NoxColorAndDashedAndWeightFrame::GetColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _values.GetColor(red, green, blue);
}

unsigned NoxColorAndDashedAndWeightFrame::GetWeight() const {
    return _weight->GetSelect();
}

unsigned NoxColorAndDashedAndWeightFrame::GetDashed() const {
    const unsigned type = _dashed->GetSelect();
    // The reverse of SetDashed: in a drafting workbench the break line's place in the combo,
    // kBreakLineShown, is returned as 0. Both must change together, or a type that is set and read
    // back would differ.
    return IsDraftingWB() && type == kBreakLineShown ? 0 : type;
}

void NoxColorAndDashedAndWeightFrame::SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _values.SetColor(red, green, blue, code);
}

void NoxColorAndDashedAndWeightFrame::SetWeight(unsigned thickness, HRESULT code) {
    _weight->SetSelect(thickness);
    PutSensitivity(_weight->GetCombo(), code);
}

void NoxColorAndDashedAndWeightFrame::SetDashed(unsigned type, HRESULT code) {
    _dashed->SetSelect(IsDraftingWB() && type == 0 ? kBreakLineShown : type);
    PutSensitivity(_dashed->GetCombo(), code);
}

// Colour and symbol.

NoxColorAndSymbolFrame::NoxColorAndSymbolFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style), _values(*this, {NoxVPColor, NoxVPSymbol}) {
    auto* const colorLabel = new NoxDlgLabel(this, "CSComboColorLabel");
    auto* const symbolLabel = new NoxDlgLabel(this, "SymbolComboLabel");
    NoxComboColor* const color = _values.MakeColorCombo("CSComboColor");
    _symbol = new NoxComboSymbol(this, "SymbolCombo", 0, kFirstValue, 0);
    AttachHorizontally(1, kLeft, {colorLabel, symbolLabel});
    AttachHorizontally(2, kLeft, {color, _symbol});
    AttachVertically(1, kLeft, {colorLabel, color});
    AttachVertically(2, kRightOfFirst, {symbolLabel, _symbol});
    // A choice here needs no inheritance handling, so the callbacks go straight to
    // FrameValues::Change.
    const std::pair<NoxCommand*, NoxVisPropertyType> combos[] = {{color, NoxVPColor}, {_symbol, NoxVPSymbol}};
    for (const auto& [combo, chosen] : combos) {
        const NoxVisPropertyType type = chosen;
        AddAnalyseNotificationCB(
            combo, NoxDlgComboSelectNotification::ClassName(),
            [this, type](NoxCommand*, NoxNotification* notification) { _values.Change(type, notification); });
    }
}

NoxString NoxColorAndSymbolFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxDlgFrame::GetResourceFilename(level - 1);
}

int NoxColorAndSymbolFrame::GetChange(NoxVisPropertyType type) const {
    return _values.GetChange(type);
}

int NoxColorAndSymbolFrame::GetColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _values.GetColor(red, green, blue);
}

unsigned NoxColorAndSymbolFrame::GetSymbol() const {
    return _symbol->GetSelect();
}

void NoxColorAndSymbolFrame::SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _values.SetColor(red, green, blue, code);
}

void NoxColorAndSymbolFrame::SetSymbol(unsigned symbol, HRESULT code) {
    _symbol->SetSelect(symbol);
    PutSensitivity(_symbol->GetCombo(), code);
}

// Colour and transparency.

NoxColorAndTransparencyFrame::NoxColorAndTransparencyFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style), _values(*this, {NoxVPColor, NoxVPOpacity}) {
    auto* const colorLabel = new NoxDlgLabel(this, "CTComboColorLabel");
    auto* const sliderLabel = new NoxDlgLabel(this, "TransparencySliderLabel");
    NoxComboColor* const color = _values.MakeColorCombo("CTComboColor");
    _transparency = CreateTransparencySlider(this, "TransparencySlider", ClassName());
    AttachHorizontally(1, kLeft, {colorLabel, sliderLabel});
    AttachHorizontally(2, kOwnLine, {color, _transparency});
    AttachVertically(1, kLeft, {colorLabel, color});
    AttachVertically(2, kLeft, {sliderLabel, _transparency});
    AttachVertically(3, kRight, {_transparency});
    AddAnalyseNotificationCB(
        color, NoxDlgComboSelectNotification::ClassName(),
        [this](NoxCommand*, NoxNotification* notification) { _values.Change(NoxVPColor, notification); });
    // Both notifications lead to the same method, so the transparency is reported while the slider
    // is being dragged as well as when it is modified.
    for (NoxNotification* const notification :
         {_transparency->GetDragNotification(), _transparency->GetModifyNotification()}) {
        AddAnalyseNotificationCB(_transparency, notification, &NoxColorAndTransparencyFrame::SelectTransparency);
    }
}

NoxString NoxColorAndTransparencyFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxDlgFrame::GetResourceFilename(level - 1);
}

void NoxColorAndTransparencyFrame::SelectTransparency(NoxCommand* /*slider*/, NoxNotification* notification) {
    // The slider is snapped first, so that the father is told only once the position is final.
    SnapTransparency(*_transparency);
    _values.Change(NoxVPOpacity, notification);
}

int NoxColorAndTransparencyFrame::GetChange(NoxVisPropertyType type) const {
    return _values.GetChange(type);
}

int NoxColorAndTransparencyFrame::GetColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _values.GetColor(red, green, blue);
}

unsigned NoxColorAndTransparencyFrame::GetTransparency() const {
    return ReadTransparency(*_transparency);
}

void NoxColorAndTransparencyFrame::SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _values.SetColor(red, green, blue, code);
}

void NoxColorAndTransparencyFrame::SetTransparency(unsigned transparency, HRESULT code) {
    // The value is shown as given, without snapping; with the transparency mode off,
    // GetTransparency still returns 128 for any slider position but 0.
    _transparency->SetValue(static_cast<float>(transparency));
    PutSensitivity(_transparency, code);
}
