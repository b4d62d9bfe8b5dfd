#include "NoxGraphicPropertiesFrame.h"

#include "NoxCmdWorkshop.h"
#include "NoxColorAndDashedAndWeightFrame.h"
#include "NoxCommand.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgRangedValue.h"
#include "NoxGraphicPropertiesEditor.h"
#include "NoxVisDefaults.h"
#include "TransparencySlider.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace nox::graphic_tab;

namespace {

constexpr NoxDlgStyle kSubFrameStyle = 0xC0000;
constexpr NoxDlgStyle kSeparatorStyle = 0x40000;

// The attachments of a page's lines.
constexpr int kLeft = 1;
constexpr int kRight = 4;
constexpr int kTitleLine = 5;

/// The shape and part design workbenches, whose recorded sessions may save the values shown as the defaults.
constexpr std::array<std::string_view, 3> kSaveWorkbenches = {"Shapes", "PartDesign", "ShapeDesign"};

bool IsRecordingOrReplaying() {
    return NoxCommand::IsCapture() || NoxCommand::IsReplay();
}

bool OffersSave() {
    if (!IsRecordingOrReplaying()) {
        return false;
    }
    const NoxCmdWorkbench* const workbench = NoxCmdWorkbench::GetCurrent();
    return workbench && std::ranges::find(kSaveWorkbenches, workbench->GetName().View()) != kSaveWorkbenches.end();
}

/// A titled group of a page: its label and separator on one line, and the sub-frame below.
template <class SubFrame>
SubFrame* AddGroup(NoxDialog* page, const char* label, const char* separator, const char* frame, int line) {
    auto* const title = new NoxDlgLabel(page, label);
    auto* const rule = new NoxDlgSeparator(page, separator, kSeparatorStyle);
    auto* const group = new SubFrame(page, frame, kSubFrameStyle);
    page->AttachHorizontally(line, kTitleLine, {title, rule});
    page->AttachHorizontally(line + 1, kLeft, {group});
    page->AttachVertically(1, kLeft, {title, group});
    page->AttachVertically(2, kRight, {rule, group});
    return group;
}

void SetGroupSensitivity(NoxDialog* group, int sensitive) {
    group->SetSensitive(sensitive != 0);
}

} // namespace

// The typed page.

NoxGraphicPropertiesFrame::NoxGraphicPropertiesFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page,
                                                     const NoxString& name, NoxDlgStyle style)
    : NoxGPFrame(editor, page, name, style, 1) {
    if (IsRecordingOrReplaying()) {
        ForgetPage();
    }
    _fill = AddGroup<NoxColorAndTransparencyFrame>(this, "CTLabel", "CTSep", "CTFrame", 1);
    _edge = AddGroup<NoxColorAndDashedAndWeightFrame>(this, "CDWEdgeLabel", "CDWEdgeSep", "CDWEdgeFrame", 3);
    _line = AddGroup<NoxColorAndDashedAndWeightFrame>(this, "CDWLineLabel", "CDWLineSep", "CDWLineFrame", 5);
    _point = AddGroup<NoxColorAndSymbolFrame>(this, "CSLabel", "CSSep", "CSFrame", 7);
    for (NoxDialog* const group : std::initializer_list<NoxDialog*>{_fill, _edge, _line, _point}) {
        group->SetSensitive(false);
        SelectOn(group, NoxDlgComboSelectNotification::ClassName());
    }
    SelectOn(_fill, NoxDlgSliderModifyNotification::ClassName());
    SelectOn(_fill, NoxDlgSliderDragNotification::ClassName());

    NoxShowAndPickAndInheritanceFrame* const showPick = GetShowPickFrame();
    showPick->SetSensitive(false);
    showPick->ActivateInheritance(0);
    AttachHorizontally(9, kLeft, {showPick});
    AttachVertically(1, kLeft, {showPick});
    AttachVertically(2, kRight, {showPick});

    auto* const saveSeparator = new NoxDlgSeparator(this, "SaveSep", kSeparatorStyle);
    _save = new NoxDlgCheckButton(this, "SaveButton");
    _save->SetChecked(false);
    if (OffersSave()) {
        AttachHorizontally(11, kTitleLine, {saveSeparator});
        AttachHorizontally(12, kLeft, {_save});
        AttachVertically(1, kLeft, {_save});
        AttachVertically(2, kRight, {saveSeparator});
    } else {
        saveSeparator->SetVisibility(Visibility::Hidden);
        _save->SetVisibility(Visibility::Hidden);
    }
}

NoxGraphicPropertiesFrame::~NoxGraphicPropertiesFrame() {
    if (NoxGraphicPropertiesEditor* const editor = GetEditor()) {
        editor->DestroyNonAsmDialog();
    }
}

NoxString NoxGraphicPropertiesFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxGPFrame::GetResourceFilename(level - 1);
}

int NoxGraphicPropertiesFrame::GetChange(NoxVisPropertyType type, int geometry) const {
    switch (geometry) {
    case NoxVPMesh:
        return _fill->GetChange(type);
    case NoxVPEdge:
        return _edge->GetChange(type);
    case NoxVPLine:
        return _line->GetChange(type);
    case NoxVPPoint:
        return _point->GetChange(type);
    default:
        return NoxGPFrame::GetChange(type, geometry);
    }
}

void NoxGraphicPropertiesFrame::ResetChange() {
    _fill->ResetChange();
    _edge->ResetChange();
    _line->ResetChange();
    _point->ResetChange();
    NoxGPFrame::ResetChange();
}

int NoxGraphicPropertiesFrame::GetFillColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _fill->GetColor(red, green, blue);
}

int NoxGraphicPropertiesFrame::GetEdgeColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _edge->GetColor(red, green, blue);
}

int NoxGraphicPropertiesFrame::GetLineColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _line->GetColor(red, green, blue);
}

int NoxGraphicPropertiesFrame::GetPointColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _point->GetColor(red, green, blue);
}

unsigned NoxGraphicPropertiesFrame::GetEdgeDashed() const {
    return _edge->GetDashed();
}

unsigned NoxGraphicPropertiesFrame::GetEdgeWeight() const {
    return _edge->GetWeight();
}

unsigned NoxGraphicPropertiesFrame::GetLineDashed() const {
    return _line->GetDashed();
}

unsigned NoxGraphicPropertiesFrame::GetLineWeight() const {
    return _line->GetWeight();
}

unsigned NoxGraphicPropertiesFrame::GetPointSymbol() const {
    return _point->GetSymbol();
}

unsigned NoxGraphicPropertiesFrame::GetTransparency() const {
    return _fill->GetTransparency();
}

unsigned NoxGraphicPropertiesFrame::GetSave() const {
    return _save->IsChecked() ? 1 : 0;
}

void NoxGraphicPropertiesFrame::SetFillColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _fill->SetColor(red, green, blue, code);
}

void NoxGraphicPropertiesFrame::SetEdgeColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _edge->SetColor(red, green, blue, code);
}

void NoxGraphicPropertiesFrame::SetLineColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _line->SetColor(red, green, blue, code);
}

void NoxGraphicPropertiesFrame::SetPointColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _point->SetColor(red, green, blue, code);
}

void NoxGraphicPropertiesFrame::SetEdgeDashed(unsigned type, HRESULT code) {
    _edge->SetDashed(type, code);
}

void NoxGraphicPropertiesFrame::SetEdgeWeight(unsigned thickness, HRESULT code) {
    _edge->SetWeight(thickness, code);
}

void NoxGraphicPropertiesFrame::SetLineDashed(unsigned type, HRESULT code) {
    _line->SetDashed(type, code);
}

void NoxGraphicPropertiesFrame::SetLineWeight(unsigned thickness, HRESULT code) {
    _line->SetWeight(thickness, code);
}

void NoxGraphicPropertiesFrame::SetPointSymbol(unsigned symbol, HRESULT code) {
    _point->SetSymbol(symbol, code);
}

void NoxGraphicPropertiesFrame::SetTransparency(unsigned transparency, HRESULT code) {
    _fill->SetTransparency(transparency, code);
}

void NoxGraphicPropertiesFrame::SetFillSensitivity(int sensitive) {
    SetGroupSensitivity(_fill, sensitive);
}

void NoxGraphicPropertiesFrame::SetEdgeSensitivity(int sensitive) {
    SetGroupSensitivity(_edge, sensitive);
}

void NoxGraphicPropertiesFrame::SetLineSensitivity(int sensitive) {
    SetGroupSensitivity(_line, sensitive);
}

void NoxGraphicPropertiesFrame::SetPointSensitivity(int sensitive) {
    SetGroupSensitivity(_point, sensitive);
}

// The assembly page.

NoxGraphicPropertiesAsmFrame::NoxGraphicPropertiesAsmFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page,
                                                           const NoxString& name, NoxDlgStyle style)
    : NoxGPFrame(editor, page, name, style, 0) {
    if (IsRecordingOrReplaying()) {
        ForgetPage();
    }
    auto* const title = new NoxDlgLabel(this, "CDWLabel");
    auto* const rule = new NoxDlgSeparator(this, "CDWSep", kSeparatorStyle);
    _colorAndLine = new NoxColorAndDashedAndWeightFrame(this, "CDWFrame", kSubFrameStyle);
    _colorAndLine->ActivateInheritance();
    auto* const transparencyTitle = new NoxDlgLabel(this, "TLabel");
    _transparency = CreateTransparencySlider(this, "TSlider", ClassName());
    _transparencyImposed = new NoxDlgCheckButton(this, "TCheck");
    NoxShowAndPickAndInheritanceFrame* const showPick = GetShowPickFrame();
    showPick->ActivateInheritance(IsRecordingOrReplaying() ? 1 : 0);

    AttachHorizontally(1, kTitleLine, {title, rule});
    AttachHorizontally(2, kLeft, {_colorAndLine});
    AttachHorizontally(3, kLeft, {transparencyTitle});
    AttachHorizontally(4, kLeft, {_transparencyImposed, _transparency});
    AttachHorizontally(5, kLeft, {showPick});
    AttachVertically(1, kLeft, {title, _colorAndLine, transparencyTitle, _transparencyImposed, showPick});
    AttachVertically(2, kRight, {rule, _colorAndLine, _transparency, showPick});

    SelectOn(_colorAndLine, NoxDlgComboSelectNotification::ClassName());
    AddAnalyseNotificationCB(_transparency, NoxDlgSliderDragNotification::ClassName(), [this] { SelectSlider(); });
    AddAnalyseNotificationCB(_transparency, NoxDlgSliderModifyNotification::ClassName(), [this] { SelectSlider(); });
    AddAnalyseNotificationCB(_transparencyImposed, NoxDlgCheckModifyNotification::ClassName(),
                             [this] { SelectButton(); });
}

NoxGraphicPropertiesAsmFrame::~NoxGraphicPropertiesAsmFrame() {
    if (NoxGraphicPropertiesEditor* const editor = GetEditor()) {
        editor->DestroyAsmDialog();
    }
}

NoxString NoxGraphicPropertiesAsmFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxGPFrame::GetResourceFilename(level - 1);
}

void NoxGraphicPropertiesAsmFrame::SelectSlider() {
    _transparencyChanged = true;
    _transparencyImposed->SetChecked(true);
    SnapTransparency(*_transparency);
    Select();
}

void NoxGraphicPropertiesAsmFrame::SelectButton() {
    _transparencyChanged = true;
    if (!NoxGetTransparencyMode() && _transparency->GetValue() != 0.0F) {
        _transparency->SetValue(static_cast<float>(ReadTransparency(*_transparency)));
    }
    Select();
}

int NoxGraphicPropertiesAsmFrame::GetChange(NoxVisPropertyType type, int geometry) const {
    if (geometry != NoxVPAssembly) {
        return NoxGPFrame::GetChange(type, geometry);
    }
    return type == NoxVPOpacity ? _transparencyChanged : _colorAndLine->GetChange(type);
}

void NoxGraphicPropertiesAsmFrame::ResetChange() {
    _transparencyChanged = false;
    _colorAndLine->ResetChange();
    NoxGPFrame::ResetChange();
}

int NoxGraphicPropertiesAsmFrame::GetColor(unsigned* red, unsigned* green, unsigned* blue) const {
    return _colorAndLine->GetColor(red, green, blue);
}

unsigned NoxGraphicPropertiesAsmFrame::GetDashed() const {
    return _colorAndLine->GetDashed();
}

unsigned NoxGraphicPropertiesAsmFrame::GetWeight() const {
    return _colorAndLine->GetWeight();
}

unsigned NoxGraphicPropertiesAsmFrame::GetTransparency() const {
    return ReadTransparency(*_transparency);
}

void NoxGraphicPropertiesAsmFrame::SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code) {
    _colorAndLine->SetColor(red, green, blue, code);
}

void NoxGraphicPropertiesAsmFrame::SetDashed(unsigned type, HRESULT code) {
    _colorAndLine->SetDashed(type, code);
}

void NoxGraphicPropertiesAsmFrame::SetWeight(unsigned thickness, HRESULT code) {
    _colorAndLine->SetWeight(thickness, code);
}

void NoxGraphicPropertiesAsmFrame::SetTransparency(unsigned transparency, HRESULT code) {
    _transparency->SetValue(static_cast<float>(transparency));
    PutSensitivity(_transparency, code);
    PutSensitivity(_transparencyImposed, code);
}

int NoxGraphicPropertiesAsmFrame::GetTypeInheritance(NoxVisPropertyType type) const {
    if (type == NoxVPOpacity) {
        return _transparencyImposed->IsChecked() ? 1 : 0;
    }
    return _colorAndLine->GetTypeInheritance(type);
}

void NoxGraphicPropertiesAsmFrame::PutInheritance(NoxVisPropertyType type, unsigned imposed) {
    if (type == NoxVPOpacity) {
        _transparencyImposed->SetChecked(imposed != 0);
        return;
    }
    _colorAndLine->PutInheritance(type, imposed);
}

// The global page.

NoxGraphicPropertiesGlobalFrame::NoxGraphicPropertiesGlobalFrame(NoxGraphicPropertiesEditor* editor,
                                                                 NoxEditorPage* page, const NoxString& name,
                                                                 NoxDlgStyle style)
    : NoxGPFrame(editor, page, name, style, 0) {
    NoxShowAndPickAndInheritanceFrame* const showPick = GetShowPickFrame();
    showPick->ActivateInheritance(0);
    AttachHorizontally(1, kLeft, {showPick});
    AttachVertically(1, kLeft, {showPick});
}

NoxGraphicPropertiesGlobalFrame::~NoxGraphicPropertiesGlobalFrame() {
    if (NoxGraphicPropertiesEditor* const editor = GetEditor()) {
        editor->DestroyGlobalDialog();
    }
}

NoxString NoxGraphicPropertiesGlobalFrame::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(ClassName()) : NoxGPFrame::GetResourceFilename(level - 1);
}
