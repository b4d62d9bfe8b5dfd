/*
 * Wraps each property combo in a frame, so that a dialog deals with the frame while the selection
 * itself lives in the widget inside. Each constructor creates its widget and hands it to Place,
 * which stores it and registers the callbacks that relay its notifications to the father. After
 * that, the getters and setters pass straight through to the widget. The frames differ in the
 * widget they create and in what they relay: the colour frame relays only selections, the others
 * here also relay the drop notification.
 */
#include "NoxPropertyCombo.h"

#include "NoxDlgCombo.h"
#include "NoxSettingRepository.h"
#include "NoxVisAdvComboColor.h"
#include "NoxVisPropertyCombos.h"

namespace {

constexpr NoxDlgStyle kFrameStyle = 0xC0000;
constexpr NoxDlgStyle kColorFrameStyle = 0xC0001;
constexpr std::uint32_t kColorAttachment = 94;

} // namespace

// Balloons are on unless the setting is stored as 0: a missing repository counts as on, and so
// does a missing setting, through the default of 1. The widgets in these frames are given the
// answer once, when they are built, whereas the rendering style combo asks again each time it sets
// a help text.
bool IsBalloonsActive() {
    const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository("FrameGeneral");
    return !repository || repository->ReadSettingOr("Balloons", 1) != 0;
}

NoxPropertyComboFrame::NoxPropertyComboFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style) {}

// Stores the combo before it registers anything, because the callbacks read _combo when they run.
// A frame that must do work before its father is told passes false and calls SendOn itself, as the
// rendering style combo does.
void NoxPropertyComboFrame::Place(NoxDlgCombo* combo, bool forwardSelect, bool forwardDrop) {
    _combo = combo;
    if (forwardSelect) {
        AddAnalyseNotificationCB(combo, combo->GetSelectNotification(),
                                 [this] { SendOn(_combo->GetSelectNotification()); });
    }
    if (forwardDrop) {
        AddAnalyseNotificationCB(combo, combo->GetDropNotification(),
                                 [this] { SendOn(_combo->GetDropNotification()); });
    }
}

// The frame sends the notification in its own name, which spares the father from subscribing to
// the combo inside.
void NoxPropertyComboFrame::SendOn(NoxNotification* notification) {
    SendNotification(GetFather(), notification);
}

// Colours.

NoxComboColor::NoxComboColor(NoxDialog* parent, const NoxString& name, std::uint64_t /*style*/, unsigned red,
                             unsigned green, unsigned blue, int content, unsigned automatic, unsigned none)
    : NoxPropertyComboFrame(parent, name, kColorFrameStyle) {
    auto* const widget = new NoxVisAdvComboColor(this, red, green, blue, automatic, none, IsBalloonsActive());
    widget->SetGridConstraints(0, 0, 1, 1, kColorAttachment);
    MakeColumnResizable(0);
    MakeRowResizable(0);
    // The content is built before Place registers the selection callback, so nothing that happens
    // while the lines are filled can be relayed to the father.
    widget->BuildComboContent(content);
    Place(widget, true, false);
}

// The type named here has to be the one the constructor creates, since the other methods reach the
// widget through this reference.
NoxVisAdvComboColor& NoxComboColor::Widget() const {
    return GetWidget<NoxVisAdvComboColor>();
}

// The pointers go to the widget as they are, so whatever it requires of them is required of
// callers here too.
int NoxComboColor::GetSelectedColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return Widget().GetSelectedColor(red, green, blue);
}

int NoxComboColor::GetSelectedColor(unsigned* red, unsigned* green, unsigned* blue, NoxUnicodeString* name) const {
    return Widget().GetSelectedColor(red, green, blue, name);
}

void NoxComboColor::SetSelectedColor(unsigned red, unsigned green, unsigned blue) {
    Widget().SetSelectedColor(red, green, blue);
}

void NoxComboColor::SetSpecialSelection(NoxComboColorSelectionEnum selection, int unused) {
    // The two enumerations are converted by number. A value added to or moved in one of them has
    // to be matched in the other, or another special selection is made without a compile error.
    Widget().SetSpecialSelection(static_cast<NoxVisComboColorSelectionEnum>(selection), unused);
}

int NoxComboColor::UnicodeStringToColor(const NoxUnicodeString& text) {
    return Widget().UnicodeStringToColor(text);
}

void NoxComboColor::CreateNoneLine() {
    Widget().CreateNoneLine();
}

void NoxComboColor::DestroyNoneLine() {
    Widget().DestroyNoneLine();
}

// Line types.

NoxComboDashed::NoxComboDashed(NoxDialog* parent, const NoxString& name, std::uint64_t /*style*/, int initialType,
                               unsigned automatic)
    : NoxPropertyComboFrame(parent, name, kFrameStyle) {
    // The style argument is ignored and kFrameStyle used instead. The balloon setting is passed by
    // value, so a later change of the setting does not reach this widget from here.
    Place(new NoxVisComboDashed(this, initialType, automatic, IsBalloonsActive()), true, true);
}

NoxVisComboDashed& NoxComboDashed::Widget() const {
    return GetWidget<NoxVisComboDashed>();
}

// Drops the widget's return value. The type starts at 0, so 0 is returned if the widget writes
// nothing; a caller who has to know how the read went uses GetSelectLineType.
unsigned NoxComboDashed::GetSelect() const {
    unsigned type = 0;
    Widget().GetSelectedLineType(type);
    return type;
}

int NoxComboDashed::GetSelectLineType(unsigned& type) const {
    return Widget().GetSelectedLineType(type);
}

void NoxComboDashed::SetSelect(unsigned type) {
    Widget().SetSelectedLineType(type);
}

void NoxComboDashed::SetSelectedAuto() {
    Widget().SetSelectedAuto();
}

void NoxComboDashed::SetSelectedNot() {
    Widget().SetSelectedNot();
}

void NoxComboDashed::CreateNoneLine() {
    Widget().CreateNoneLine();
}

void NoxComboDashed::DestroyNoneLine() {
    Widget().DestroyNoneLine();
}

void NoxComboDashed::AddOtherType(const NoxString& name, int value) {
    Widget().AddOtherType(name, value);
}

void NoxComboDashed::RemoveOtherType() {
    Widget().RemoveOtherType();
}

// Weights.

NoxComboWeight::NoxComboWeight(NoxDialog* parent, const NoxString& name, std::uint64_t /*style*/, int initialThickness,
                               unsigned automatic)
    : NoxPropertyComboFrame(parent, name, kFrameStyle) {
    Place(new NoxVisComboWeight(this, initialThickness, automatic, IsBalloonsActive()), true, true);
}

NoxVisComboWeight& NoxComboWeight::Widget() const {
    return GetWidget<NoxVisComboWeight>();
}

// As with the line type, the 0 set beforehand is what callers get when the widget leaves the
// thickness unwritten. GetSelectThickness also hands out the widget's return value.
unsigned NoxComboWeight::GetSelect() const {
    unsigned thickness = 0;
    Widget().GetSelectedThickness(thickness);
    return thickness;
}

int NoxComboWeight::GetSelectThickness(unsigned& thickness) const {
    return Widget().GetSelectedThickness(thickness);
}

void NoxComboWeight::SetSelect(unsigned thickness) {
    Widget().SetSelectedThickness(thickness);
}

void NoxComboWeight::SetSelectedAuto() {
    Widget().SetSelectedAuto();
}

void NoxComboWeight::SetSelectedNot() {
    Widget().SetSelectedNot();
}

void NoxComboWeight::CreateNoneLine() {
    Widget().CreateNoneLine();
}

void NoxComboWeight::DestroyNoneLine() {
    Widget().DestroyNoneLine();
}

// Symbols.

NoxComboSymbol::NoxComboSymbol(NoxDialog* parent, const NoxString& name, std::uint64_t /*style*/,
                               unsigned initialSymbol, unsigned automatic)
    : NoxPropertyComboFrame(parent, name, kFrameStyle) {
    Place(new NoxVisComboSymbol(this, initialSymbol, automatic, IsBalloonsActive()), true, true);
}

NoxVisComboSymbol& NoxComboSymbol::Widget() const {
    return GetWidget<NoxVisComboSymbol>();
}

// A symbol of 0 may be the starting value rather than a selection. GetSelectedSymbol returns the
// widget's own answer as well.
unsigned NoxComboSymbol::GetSelect() const {
    unsigned symbol = 0;
    Widget().GetSelectedSymbol(symbol);
    return symbol;
}

unsigned NoxComboSymbol::GetSelectedSymbol(unsigned& symbol) const {
    return Widget().GetSelectedSymbol(symbol);
}

void NoxComboSymbol::SetSelect(unsigned symbol) {
    Widget().SetSelectedSymbol(symbol);
}
