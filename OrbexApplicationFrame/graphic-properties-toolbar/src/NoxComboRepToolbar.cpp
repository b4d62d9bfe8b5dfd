#include "NoxComboRepToolbar.h"

#include "NoxComboLayers.h"
#include "NoxComboOpacity.h"
#include "NoxComboRenderingStyle.h"
#include "NoxDlgCombo.h"
#include "NoxLayer.h"
#include "NoxMsgCatalog.h"

namespace {

/// The style bits of the toolbar's combos, besides the representation's own.
constexpr NoxDlgStyle kComboStyle = 0x80000000;
constexpr NoxDlgStyle kLayerComboStyle = 0x80140000;

/// How many characters the list of each combo shows.
constexpr int kWideText = 4;
constexpr int kNarrowText = 2;

constexpr int kAutomaticLine = 1;

/// "widget" and the header's identifier.
constexpr const char* kLayerComboName = "widgetChangeLayer";

} // namespace

NoxGraphicPropertyRep* NoxGraphicPropertyRep::Create(NoxGptbTypeEnum kind, NoxCmdStarter* starter, NoxDialog* parent,
                                                     NoxGraphicPropertiesHeader* header) {
    switch (kind) {
    case NoxGptbOpacity:
        return new NoxComboOpacityRepToolbar(starter, parent, header, 0);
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

void NoxGraphicPropertyRep::Attach(NoxDialog& combo, int width) {
    combo.SetFather(this);
    if (NoxDlgCombo* const list = GetList()) {
        list->SetVisibleTextWidth(width);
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

// Opacity.

NoxComboOpacityRepToolbar::NoxComboOpacityRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                     NoxGraphicPropertiesHeader* header, int style)
    : NoxGraphicPropertyRep(starter, parent, header) {
    auto* const combo = new NoxComboOpacity(parent, "ChangeOpacity", style | kComboStyle, 0, kAutomaticLine);
    Attach(*combo, kWideText);
    AddAnalyseNotificationCB(combo, combo->GetCombo()->GetSelectNotification(), [this] { Selected(); });
}

NoxComboOpacity* NoxComboOpacityRepToolbar::GetCombo() const {
    return NoxCast<NoxComboOpacity>(GetDialog());
}

NoxDlgCombo* NoxComboOpacityRepToolbar::GetList() const {
    NoxComboOpacity* const combo = GetCombo();
    return combo ? combo->GetCombo() : nullptr;
}

void NoxComboOpacityRepToolbar::CreateNoneLine() {
    if (NoxComboOpacity* const combo = GetCombo()) {
        combo->CreateNoneLine();
    }
}

void NoxComboOpacityRepToolbar::DestroyNoneLine() {
    if (NoxComboOpacity* const combo = GetCombo()) {
        combo->DestroyNoneLine();
    }
}

void NoxComboOpacityRepToolbar::ShowValue(unsigned opacity) {
    if (NoxComboOpacity* const combo = GetCombo()) {
        combo->SetSelect(static_cast<unsigned>(NoxGraphicPropertiesHeader::GetOpacityLevel(opacity)));
    }
}

void NoxComboOpacityRepToolbar::ShowAutomatic() {
    if (NoxComboOpacity* const combo = GetCombo()) {
        combo->SetSelectedAuto();
    }
}

void NoxComboOpacityRepToolbar::ShowNone() {
    if (NoxComboOpacity* const combo = GetCombo()) {
        combo->SetSelectedNot();
    }
}

void NoxComboOpacityRepToolbar::Selected() {
    NoxComboOpacity* const combo = GetCombo();
    if (!combo || !GetHeader()) {
        return;
    }
    unsigned level = 0;
    const int state = combo->GetSelect(level);
    // The automatic and none lines stand for no opacity.
    const unsigned opacity = level < NoxGraphicPropertiesHeader::kOpacityLevels
                                 ? NoxGraphicPropertiesHeader::GetLevelOpacity(static_cast<int>(level))
                                 : 0;
    GetHeader()->SetOpacity(opacity, NoxGraphicPropertiesHeader::kSensitive, 0, static_cast<unsigned>(state),
                            NoxGraphicPropertiesHeader::kKeepNoneLine);
    Apply(combo);
}

// Rendering style.

NoxComboRenderingRepToolbar::NoxComboRenderingRepToolbar(NoxCmdStarter* starter, NoxDialog* parent,
                                                         NoxGraphicPropertiesHeader* header, int /*style*/)
    : NoxGraphicPropertyRep(starter, parent, header) {
    auto* const combo = new NoxComboRenderingStyle(parent, "ChangeRenderingStyle", 0, kAutomaticLine);
    Attach(*combo, kNarrowText);
    AddAnalyseNotificationCB(combo, combo->GetCombo()->GetSelectNotification(), [this] { Selected(); });
}

NoxComboRenderingStyle* NoxComboRenderingRepToolbar::GetCombo() const {
    return NoxCast<NoxComboRenderingStyle>(GetDialog());
}

NoxDlgCombo* NoxComboRenderingRepToolbar::GetList() const {
    NoxComboRenderingStyle* const combo = GetCombo();
    return combo ? combo->GetCombo() : nullptr;
}

void NoxComboRenderingRepToolbar::ShowValue(unsigned style) {
    if (NoxComboRenderingStyle* const combo = GetCombo()) {
        combo->SetSelect(static_cast<int>(style));
    }
}

void NoxComboRenderingRepToolbar::ShowAutomatic() {
    if (NoxComboRenderingStyle* const combo = GetCombo()) {
        combo->SetSelectAuto();
    }
}

void NoxComboRenderingRepToolbar::Selected() {
    NoxComboRenderingStyle* const combo = GetCombo();
    if (!combo || !GetHeader()) {
        return;
    }
    int style = 0;
    const unsigned state = combo->GetSelected(style);
    GetHeader()->SetRenderingStyle(style, NoxGraphicPropertiesHeader::kSensitive, 0, state);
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
    GetHeader()->SetLayer(static_cast<unsigned>(combo->GetCurrentValue()), NoxGraphicPropertiesHeader::kSensitive, 0,
                          0);
    Apply(combo);
}
