#include "NoxComboRepToolbar.h"

#include "NoxComboLayers.h"
#include "NoxDlgCombo.h"
#include "NoxLayer.h"
#include "NoxMsgCatalog.h"
#include "NoxPackedColor.h"

namespace {

using Header = NoxGraphicPropertiesHeader;

/// The style bits of the toolbar's combos, besides the representation's own.
constexpr NoxDlgStyle kComboStyle = 0x80000000;
constexpr NoxDlgStyle kColorComboStyle = 0x80140000;

/// How many characters the list of each combo shows.
constexpr int kWideText = 4;
constexpr int kNarrowText = 2;

constexpr unsigned kAutomaticLine = 1;
constexpr unsigned kNoNoneLine = 0;
constexpr unsigned kWhite = 255;
constexpr unsigned kAutomaticSymbol = 255;

/// "widget" and the header's identifier.
constexpr const char* kLayerComboName = "widgetChangeLayer";
constexpr NoxDlgStyle kLayerComboStyle = 0x80140000;

} // namespace

NoxGraphicPropertyRep* NoxGraphicPropertyRep::Create(NoxGptbTypeEnum kind, NoxCmdStarter* starter, NoxDialog* parent,
                                                     NoxGraphicPropertiesHeader* header) {
    switch (kind) {
    case NoxGptbColor:
        return new NoxComboColorRepToolbar(starter, parent, header, 0);
    case NoxGptbOpacity:
        return new NoxComboOpacityRepToolbar(starter, parent, header, 0);
    case NoxGptbWeight:
        return new NoxComboWeightRepToolbar(starter, parent, header, 0);
    case NoxGptbLineType:
        return new NoxComboDashedRepToolbar(starter, parent, header, 0);
    case NoxGptbSymbol:
        return new NoxComboSymbolRepToolbar(starter, parent, header, 0);
    case NoxGptbRenderingStyle:
        return new NoxComboRenderingRepToolbar(starter, parent, header, 0);
    case NoxGptbLayer:
        return new NoxComboLayerRepToolbar(starter, parent, header, 0);
    default:
        return nullptr;
    }
}

NoxGraphicPropertyRep::NoxGraphicPropertyRep(NoxCmdStarter* starter, NoxDialog* parent,
                                             NoxGraphicPropertiesHeader* header)
    : NoxCmdRep(starter, parent), _header(header) {}

NoxGraphicPropertyRep::~NoxGraphicPropertyRep() {
    _header = nullptr;
}

void NoxGraphicPropertyRep::Attach(NoxPropertyComboFrame& combo, int width, std::function<void()> selected) {
    combo.SetFather(this);
    if (NoxDlgCombo* const list = combo.GetCombo()) {
        list->SetVisibleTextWidth(width);
        // A value is chosen from the lines alone: a typed text would show in the field and change nothing.
        list->AllowTyping(false);
        AddAnalyseNotificationCB(&combo, list->GetSelectNotification(), [this, selected = std::move(selected)] {
            if (GetDialog() && _header) {
                selected();
            }
        });
    }
    SetDialog(&combo);
}

void NoxGraphicPropertyRep::SetSensitivity(int sensitivity) {
    if (NoxDlgCombo* const list = GetList()) {
        list->SetSensitivity(static_cast<NoxDialog::Sensitivity>(sensitivity));
    }
}

void NoxGraphicPropertyRep::Apply(void* data) {
    if (_header) {
        _header->GetSelectNotification(data);
    }
}

// Colour.

NoxComboColorRepToolbar::NoxComboColorRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                 NoxGraphicPropertiesHeader* header, int style)
    : NoxPropertyComboRep(starter, parent, header) {
    auto* const combo = new NoxComboColor(parent, "ChangeColor", style | kColorComboStyle, kWhite, kWhite, kWhite, 0,
                                          kAutomaticLine, kNoNoneLine);
    Attach(*combo, kWideText, [this] { Selected(); });
}

void NoxComboColorRepToolbar::CreateNoneLine() {
    With([](NoxComboColor& combo) { combo.CreateNoneLine(); });
}

void NoxComboColorRepToolbar::DestroyNoneLine() {
    With([](NoxComboColor& combo) { combo.DestroyNoneLine(); });
}

void NoxComboColorRepToolbar::ShowValue(unsigned color) {
    With([color](NoxComboColor& combo) {
        const auto [red, green, blue] = NoxUnpackColor(color);
        combo.SetSelectedColor(red, green, blue);
    });
}

void NoxComboColorRepToolbar::ShowAutomatic() {
    With([](NoxComboColor& combo) { combo.SetSpecialSelection(NoxComboColorSelectionAutomatic, 0); });
}

void NoxComboColorRepToolbar::ShowNone() {
    With([](NoxComboColor& combo) { combo.SetSpecialSelection(NoxComboColorSelectionNone, 0); });
}

void NoxComboColorRepToolbar::Selected() {
    unsigned red = 0, green = 0, blue = 0;
    const int state = GetCombo()->GetSelectedColor(&red, &green, &blue);
    GetHeader()->SetColor(red, green, blue, Header::kSensitive, 0, static_cast<unsigned>(state), Header::kKeepNoneLine);
    Apply(nullptr);
}

// Line type.

NoxComboDashedRepToolbar::NoxComboDashedRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                   NoxGraphicPropertiesHeader* header, int style)
    : NoxPropertyComboRep(starter, parent, header) {
    auto* const combo = new NoxComboDashed(parent, "ChangeDashed", style | kComboStyle, 0, kAutomaticLine);
    Attach(*combo, kWideText, [this] { Selected(); });
}

void NoxComboDashedRepToolbar::CreateNoneLine() {
    With([](NoxComboDashed& combo) { combo.CreateNoneLine(); });
}

void NoxComboDashedRepToolbar::DestroyNoneLine() {
    With([](NoxComboDashed& combo) { combo.DestroyNoneLine(); });
}

void NoxComboDashedRepToolbar::ShowValue(unsigned lineType) {
    With([lineType](NoxComboDashed& combo) { combo.SetSelect(lineType); });
}

void NoxComboDashedRepToolbar::ShowAutomatic() {
    With([](NoxComboDashed& combo) { combo.SetSelectedAuto(); });
}

void NoxComboDashedRepToolbar::ShowNone() {
    With([](NoxComboDashed& combo) { combo.SetSelectedNot(); });
}

void NoxComboDashedRepToolbar::AddOtherType(const NoxString& name, int value) {
    With([&](NoxComboDashed& combo) { combo.AddOtherType(name, value); });
}

void NoxComboDashedRepToolbar::Selected() {
    unsigned lineType = 0;
    const int state = GetCombo()->GetSelectLineType(lineType);
    GetHeader()->SetLineType(lineType, Header::kSensitive, 0, static_cast<unsigned>(state), Header::kKeepNoneLine);
    Apply(nullptr);
}

// Opacity.

NoxComboOpacityRepToolbar::NoxComboOpacityRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                     NoxGraphicPropertiesHeader* header, int style)
    : NoxPropertyComboRep(starter, parent, header) {
    auto* const combo = new NoxComboOpacity(parent, "ChangeOpacity", style | kComboStyle, 0, kAutomaticLine);
    Attach(*combo, kWideText, [this] { Selected(); });
}

void NoxComboOpacityRepToolbar::CreateNoneLine() {
    With([](NoxComboOpacity& combo) { combo.CreateNoneLine(); });
}

void NoxComboOpacityRepToolbar::DestroyNoneLine() {
    With([](NoxComboOpacity& combo) { combo.DestroyNoneLine(); });
}

void NoxComboOpacityRepToolbar::ShowValue(unsigned opacity) {
    With([opacity](NoxComboOpacity& combo) {
        combo.SetSelect(static_cast<unsigned>(Header::GetOpacityLevel(opacity)));
    });
}

void NoxComboOpacityRepToolbar::ShowAutomatic() {
    With([](NoxComboOpacity& combo) { combo.SetSelectedAuto(); });
}

void NoxComboOpacityRepToolbar::ShowNone() {
    With([](NoxComboOpacity& combo) { combo.SetSelectedNot(); });
}

void NoxComboOpacityRepToolbar::Selected() {
    NoxComboOpacity* const combo = GetCombo();
    unsigned level = 0;
    const int state = combo->GetSelect(level);
    // The automatic and none lines stand for no opacity.
    const unsigned opacity = level < Header::kOpacityLevels ? Header::GetLevelOpacity(static_cast<int>(level)) : 0;
    GetHeader()->SetOpacity(opacity, Header::kSensitive, 0, static_cast<unsigned>(state), Header::kKeepNoneLine);
    Apply(combo);
}

// Weight.

NoxComboWeightRepToolbar::NoxComboWeightRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                   NoxGraphicPropertiesHeader* header, int style)
    : NoxPropertyComboRep(starter, parent, header) {
    auto* const combo = new NoxComboWeight(parent, "ChangeWeight", style | kComboStyle, 0, kAutomaticLine);
    Attach(*combo, kWideText, [this] { Selected(); });
}

void NoxComboWeightRepToolbar::CreateNoneLine() {
    With([](NoxComboWeight& combo) { combo.CreateNoneLine(); });
}

void NoxComboWeightRepToolbar::DestroyNoneLine() {
    With([](NoxComboWeight& combo) { combo.DestroyNoneLine(); });
}

void NoxComboWeightRepToolbar::ShowValue(unsigned width) {
    With([width](NoxComboWeight& combo) { combo.SetSelect(width); });
}

void NoxComboWeightRepToolbar::ShowAutomatic() {
    With([](NoxComboWeight& combo) { combo.SetSelectedAuto(); });
}

void NoxComboWeightRepToolbar::ShowNone() {
    With([](NoxComboWeight& combo) { combo.SetSelectedNot(); });
}

void NoxComboWeightRepToolbar::Selected() {
    NoxComboWeight* const combo = GetCombo();
    unsigned width = 0;
    const int state = combo->GetSelectThickness(width);
    GetHeader()->SetWidth(width, Header::kSensitive, 0, static_cast<unsigned>(state), Header::kKeepNoneLine);
    Apply(combo);
}

// Symbol.

NoxComboSymbolRepToolbar::NoxComboSymbolRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                   NoxGraphicPropertiesHeader* header, int style)
    : NoxPropertyComboRep(starter, parent, header) {
    auto* const combo = new NoxComboSymbol(parent, "ChangeSymbol", style | kComboStyle, 0, kAutomaticLine);
    Attach(*combo, kNarrowText, [this] { Selected(); });
}

void NoxComboSymbolRepToolbar::ShowValue(unsigned symbol) {
    With([symbol](NoxComboSymbol& combo) { combo.SetSelect(symbol); });
}

void NoxComboSymbolRepToolbar::ShowAutomatic() {
    With([](NoxComboSymbol& combo) { combo.SetSelect(kAutomaticSymbol); });
}

void NoxComboSymbolRepToolbar::Selected() {
    NoxComboSymbol* const combo = GetCombo();
    unsigned symbol = 0;
    const unsigned state = combo->GetSelectedSymbol(symbol);
    GetHeader()->SetSymbolType(symbol, Header::kSensitive, 0, state);
    Apply(combo);
}

// Rendering style.

NoxComboRenderingRepToolbar::NoxComboRenderingRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                         NoxGraphicPropertiesHeader* header, int /*style*/)
    : NoxPropertyComboRep(starter, parent, header) {
    auto* const combo = new NoxComboRenderingStyle(parent, "ChangeRenderingStyle", 0, kAutomaticLine);
    Attach(*combo, kNarrowText, [this] { Selected(); });
}

void NoxComboRenderingRepToolbar::ShowValue(unsigned style) {
    With([style](NoxComboRenderingStyle& combo) { combo.SetSelect(static_cast<int>(style)); });
}

void NoxComboRenderingRepToolbar::ShowAutomatic() {
    With([](NoxComboRenderingStyle& combo) { combo.SetSelectAuto(); });
}

void NoxComboRenderingRepToolbar::Selected() {
    int style = 0;
    const unsigned state = GetCombo()->GetSelected(style);
    GetHeader()->SetRenderingStyle(style, Header::kSensitive, 0, state);
    Apply(nullptr);
}

// Layer.

NoxComboLayerRepToolbar::NoxComboLayerRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                 NoxGraphicPropertiesHeader* header, int style)
    : NoxGraphicPropertyRep(starter, parent, header) {
    auto* const combo =
        new NoxComboLayers(parent, kLayerComboName, style | kLayerComboStyle, 1, 1, 1, 0, nullptr, nullptr);
    combo->SetFather(this);
    SetDialog(combo);
    constexpr std::string_view kCatalog = "NoxComboLayerRepToolbar";
    combo->SetHelp(NoxMsgCatalog::BuildMessage(kCatalog, "ChangeLayer.Help"));
    combo->SetShortHelp(NoxMsgCatalog::BuildMessage(kCatalog, "ChangeLayer.ShortHelp"));
    combo->SetLongHelp(NoxMsgCatalog::BuildMessage(kCatalog, "ChangeLayer.LongHelp"));
    AddAnalyseNotificationCB(combo, NoxApplyLayerNotification::ClassName(), [this] { Selected(); });
}

NoxComboLayers* NoxComboLayerRepToolbar::GetCombo() const {
    return NoxCast<NoxComboLayers>(GetDialog());
}

NoxDlgCombo* NoxComboLayerRepToolbar::GetList() const {
    return GetCombo();
}

void NoxComboLayerRepToolbar::ShowValue(unsigned layer) {
    if (NoxComboLayers* const combo = GetCombo()) {
        combo->SetCurrentValue(static_cast<int>(layer));
    }
}

void NoxComboLayerRepToolbar::SetSensitivity(int sensitivity) {
    if (NoxComboLayers* const combo = GetCombo()) {
        combo->SetSensitivity(static_cast<unsigned long>(sensitivity));
    }
}

void NoxComboLayerRepToolbar::Selected() {
    NoxComboLayers* const combo = GetCombo();
    if (!combo || !GetHeader()) {
        return;
    }
    GetHeader()->SetLayer(static_cast<unsigned>(combo->GetCurrentValue()), Header::kSensitive, 0, 0);
    Apply(combo);
}
