/*
 * Builds a layer query as text: the user picks an operator and a layer, and the line of the editor
 * that holds the caret is rewritten to match. Control runs from the combo callbacks to Rewrite,
 * which takes the place from _line, asks LocateLine for it when no range is known, and puts the
 * new text in the editor. _line is the state they share: a start below zero sends CurrentPlace to
 * the editor's own selection, and equal ends mean a caret whose line is still to be found. The
 * query is decoded by CheckInput, which strips blanks and line breaks first.
 */
#include "NoxBuildCriteriaFrame.h"

#include "NoxComboLayers.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgEditor.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxSearchCriteria.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <array>
#include <string>

namespace {

constexpr NoxDlgStyle kFrameStyle = 0xC0000;
constexpr NoxDlgStyle kInnerFrameStyle = 0xC0001;
constexpr NoxDlgStyle kComboStyle = 0x140000;
constexpr NoxDlgStyle kEditorStyle = 0x80000;
// Each entry is two characters wide, with a trailing blank after a single sign, because LocateLine
// cuts two characters out of the text and looks them up in this list.
constexpr std::array<std::string_view, 6> kOperators = {"= ", "!=", "< ", "> ", "<=", ">="};
constexpr std::string_view kDefaultOperator = "= ";
constexpr std::string_view kFirstLayer = "0";
constexpr std::string_view kAppendedLayer = "0  ";
/// How the none layer is carried while a line is read back.
constexpr std::u32string_view kNoneNumberText = U"1023";
/// A rewrite works on the first characters of the query only.
constexpr int kRewritableLength = 1000;
/// A tail of the old text up to this length is what is left of a last line's number.
constexpr std::size_t kDroppedTail = 3;

NoxUnicodeString Keyword() {
    return NoxKeyboardAnalyser::use_catalog("Layer", "layer");
}

NoxUnicodeString NoneText() {
    return NoxLayer::GetNoneLayerName();
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsComparisonSign(char32_t character) {
    return character == U'=' || character == U'<' || character == U'>';
}

NoxUnicodeString Text(const std::u32string& text) {
    return NoxUnicodeString(std::u32string_view(text));
}

} // namespace

NoxBuildCriteriaFrame::NoxBuildCriteriaFrame(NoxDialog* parent, NoxDialog* parentForCombo, NoxDocument* /*document*/)
    : NoxDlgFrame(parent, "BuildCriteriaFrame", kFrameStyle), _parentForCombo(parentForCombo) {
    // The widgets must exist first: the starting text is read from the operator and layer combos
    // and is written to the editor.
    BuildWidgets();
    _editor->SetText(Keyword() + OperatorField() + LayerField(kFirstLayer));
    // Equal ends count as a caret in the first line, so the first change of a control makes
    // Rewrite locate that line before it replaces anything.
    _line = {2, 2};
}

void NoxBuildCriteriaFrame::BuildWidgets() {
    _criterionFrame = new NoxDlgFrame(this, "LayerCriteriumFrame", kInnerFrameStyle);
    _criterionFrame->SetGridConstraints(0, 0, 1, 1, NoxDlgLayout::kFillCell);
    (new NoxDlgLabel(_criterionFrame, "CriteriumLabel"))->SetGridConstraints(0, 0, 1, 1, 0);
    (new NoxDlgLabel(_criterionFrame, "LayerLabel"))->SetGridConstraints(0, 1, 1, 1, 0);

    _operatorCombo = new NoxDlgCombo(_criterionFrame, "LayerCombo", kComboStyle);
    for (const std::string_view line : kOperators) {
        _operatorCombo->AddLine(NoxUnicodeString(line));
    }
    _operatorCombo->SelectLine(0);
    _operatorCombo->SetVisibleTextWidth(2);
    _operatorCombo->SetVisibleTextHeight(4);
    _operatorCombo->SetGridConstraints(0, 2, 1, 1, 0);
    // Choosing and typing take different callbacks: a typed operator is first matched against the
    // list, a chosen one goes straight to Rewrite.
    AddAnalyseNotificationCB(_operatorCombo, _operatorCombo->GetSelectNotification(),
                             &NoxBuildCriteriaFrame::LayerComboSelectCB);
    AddAnalyseNotificationCB(_operatorCombo, _operatorCombo->GetModifyNotification(),
                             &NoxBuildCriteriaFrame::LayerComboModifyCB);

    // The arguments after the style ask for no idle refresh, the line that opens the layers
    // dialog, the apply notification and no wildcard line. With a null document the combo works on
    // the current one.
    _layerCombo = new NoxComboLayers(_criterionFrame, "LayerEditor", kComboStyle, 0, 1, 1, 0, _parentForCombo, nullptr);
    _layerCombo->SetVisibleTextWidth(7);
    _layerCombo->SetVisibleTextHeight(4);
    _layerCombo->SetGridConstraints(0, 3, 1, 1, 0);
    // The combo reports to its father and stays silent without one, so this call is what lets the
    // three callbacks below be reached from it.
    _layerCombo->SetFather(this);
    AddAnalyseNotificationCB(_layerCombo, _layerCombo->GetModifyNotification(), &NoxBuildCriteriaFrame::LayerEditorCB);
    AddAnalyseNotificationCB(_layerCombo, _layerCombo->GetSelectNotification(), &NoxBuildCriteriaFrame::LayerEditorCB);
    AddAnalyseNotificationCB(_layerCombo, NoxApplyLayerNotification::ClassName(),
                             &NoxBuildCriteriaFrame::LayerEditorCB);

    _andButton = new NoxDlgPushButton(_criterionFrame, "And");
    _andButton->SetGridConstraints(0, 4, 1, 1, 0);
    _orButton = new NoxDlgPushButton(_criterionFrame, "Or");
    _orButton->SetGridConstraints(0, 5, 1, 1, 0);
    AddAnalyseNotificationCB(_andButton, _andButton->GetActivateNotification(),
                             &NoxBuildCriteriaFrame::LayerAndButtonCB);
    AddAnalyseNotificationCB(_orButton, _orButton->GetActivateNotification(), &NoxBuildCriteriaFrame::LayerOrButtonCB);

    _compositionFrame = new NoxDlgFrame(this, "CompositionEditorFrame", kInnerFrameStyle);
    _compositionFrame->SetGridConstraints(1, 0, 1, 1, NoxDlgLayout::kFillCell);
    _compositionFrame->MakeRowResizable(0);
    _compositionFrame->MakeRowResizable(1);
    _compositionFrame->MakeColumnResizable(0);
    _editorLabel = new NoxDlgLabel(_compositionFrame, "EditorLabel");
    _editorLabel->SetGridConstraints(0, 0, 1, 1, 0);
    _editor = new NoxDlgEditor(_compositionFrame, "Editor", kEditorStyle);
    _editor->SetGridConstraints(1, 0, 1, 1, NoxDlgLayout::kFillCell);
    _editor->SetVisibleTextHeight(4);
    _editor->SetVisibleTextWidth(40);
    AddAnalyseNotificationCB(_editor, _editor->GetModifyNotification(),
                             &NoxBuildCriteriaFrame::CompositionEditorModifyCB);
    AddAnalyseNotificationCB(_editor, _editor->GetSelectionNotification(),
                             &NoxBuildCriteriaFrame::CompositionEditorSelectCB);
}

NoxUnicodeString NoxBuildCriteriaFrame::OperatorField() const {
    const NoxUnicodeString field = _operatorCombo->GetField();
    return field.IsEmpty() ? NoxUnicodeString(kDefaultOperator) : field;
}

NoxUnicodeString NoxBuildCriteriaFrame::LayerField(std::string_view fallback) const {
    const NoxUnicodeString field = _layerCombo->GetField();
    return field.IsEmpty() ? NoxUnicodeString(fallback) : field;
}

NoxUnicodeString NoxBuildCriteriaFrame::GetComposition() const {
    return _editor->GetText();
}

void NoxBuildCriteriaFrame::SetComposition(NoxUnicodeString contents) {
    // Starts as a copy, so the editor still receives the given text if the conversion leaves its
    // output alone.
    NoxUnicodeString localized = contents;
    NoxSearchGrammaticalAnalyser::ConvertFromTransFormatToNLS(contents, localized);
    _editor->SetText(localized);
}

HRESULT NoxBuildCriteriaFrame::CheckInput() {
    // The comparison with the refused query is made on the stripped text, so a change of blanks or
    // line breaks alone does not tell the user again.
    NoxUnicodeString query = GetComposition();
    query.ReplaceAll("\n", "");
    query.ReplaceAll(" ", "");
    // Entering a query checks it, and so does OK: the user is told once why a query is refused.
    const bool told = query == _refusedQuery;
    if (NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, !told)) {
        _refusedQuery = {};
        return S_OK;
    }
    _refusedQuery = std::move(query);
    return E_FAIL;
}

void NoxBuildCriteriaFrame::CompositionEditorModifyCB() {
    CheckInput();
}

void NoxBuildCriteriaFrame::CompositionEditorSelectCB() {
    // The remembered place is given up before anything else, since the user has moved: from here
    // CurrentPlace answers with the editor's selection.
    _line.start = -1;
    HighlightSelectedLine();
}

NoxBuildCriteriaFrame::Line NoxBuildCriteriaFrame::CurrentPlace() const {
    if (_line.start >= 0 && _line.end >= 0) {
        return _line;
    }
    const NoxDlgEditor::Selection selection = _editor->GetSelection();
    return {selection.start, selection.end};
}

// Finds the line around the caret and stores it in _line. With load, the two combos also take the
// line's operator and layer; without it they are left alone. A range, with different ends, is
// returned from at once and stays as it is.
void NoxBuildCriteriaFrame::LocateLine(bool load) {
    const Line place = CurrentPlace();
    if (place.start != place.end) {
        return;
    }
    const std::u32string text = _editor->GetText().ToUtf32();
    const int length = static_cast<int>(text.size());
    int caret = std::clamp(place.end, 0, length);
    // A caret on a line break belongs to the line before it. On an empty line this picks the line
    // above, as in "a", break, break with the caret at 2, which gives the line "a".
    if (caret > 0 && caret < length && text[caret] == U'\n') {
        --caret;
    }
    const std::size_t breakAfter = text.find(U'\n', caret);
    const int lineEnd = breakAfter == std::u32string::npos ? length : static_cast<int>(breakAfter);
    const std::size_t breakBefore = caret > 0 ? text.rfind(U'\n', caret - 1) : std::u32string::npos;
    const int lineStart = breakBefore == std::u32string::npos ? 0 : static_cast<int>(breakBefore) + 1;
    std::u32string line = text.substr(lineStart, lineEnd - lineStart);
    if (lineEnd < length && !line.empty()) {
        line.pop_back(); // the "&" or "+" that joins the next line
    }

    // The layer: the none layer's text, else the last run of digits; the operator: the signs before it. Each scan
    // stops at the line's start, and a line without them changes no control.
    const std::u32string noneText = NoneText().ToUtf32();
    // For "Layer>= 12" the digit scan stops at the blank before 12, so layer is "12" and
    // beforeLayer is 7. An empty none name is excluded because a search for it would match every
    // line.
    std::u32string layer;
    int beforeLayer = -1;
    if (const std::size_t none = noneText.empty() ? std::u32string::npos : line.find(noneText);
        none != std::u32string::npos) {
        layer = kNoneNumberText;
        beforeLayer = static_cast<int>(none) - 1;
    } else {
        int last = static_cast<int>(line.size()) - 1;
        while (last >= 0 && !IsDigit(line[last])) {
            --last;
        }
        int first = last;
        while (first >= 0 && IsDigit(line[first])) {
            --first;
        }
        if (last >= 0) {
            layer = line.substr(first + 1, last - first);
            beforeLayer = first;
        }
    }
    int sign = beforeLayer;
    while (sign >= 0 && !IsComparisonSign(line[sign])) {
        --sign;
    }
    if (layer.empty() || sign < 0) {
        return;
    }
    // Steps over the whole operator, including a leading "!". In "Layer>= 12" the scan goes from
    // the "=" at 6 back to the "r" at 4, so the two characters after it are ">=".
    while (sign >= 0 && (IsComparisonSign(line[sign]) || line[sign] == U'!')) {
        --sign;
    }
    if (load) {
        const NoxUnicodeString comparison = Text(line.substr(sign + 1, 2));
        _operatorCombo->SelectLine(_operatorCombo->FindLine(comparison));
        // Digits that read 1023 are shown as the none layer as well, since the scan above carries
        // that layer by the same text.
        _layerCombo->SetField(layer == kNoneNumberText ? NoneText() : Text(layer));
    }
    // The end is the last character before the line break. On a joined line that is the joining
    // sign, and Rewrite counts on this when it keeps the tail.
    _line = {lineStart, lineEnd - 1};
}

// Replaces the comparison at the current place by one with the given operator and layer, keeping a
// "!" in front of the keyword. An empty editor, an invalid place or a text without the keyword
// leaves everything unchanged.
void NoxBuildCriteriaFrame::Rewrite(const NoxUnicodeString& comparisonOperator, const NoxUnicodeString& layer) {
    if (_editor->GetText().IsEmpty()) {
        return;
    }
    Line place = CurrentPlace();
    if (place.start == place.end) {
        // Only where the line is: the controls already hold what the user gave.
        LocateLine(false);
        place = _line;
    }
    if (place.end < place.start || place.start < 0 || place.end > kRewritableLength) {
        return;
    }
    const std::u32string text = _editor->GetText().ToUtf32();
    const std::u32string keyword = Keyword().ToUtf32();
    // The search runs backwards from the end of the place, so with several comparisons the nearest
    // keyword at or before that point is taken, not the first in the text.
    const std::size_t found = text.rfind(keyword, place.end);
    if (keyword.empty() || found == std::u32string::npos) {
        return;
    }
    std::u32string line = found > 0 && text[found - 1] == U'!' ? U"!" : U"";
    line += keyword + comparisonOperator.ToUtf32() + layer.ToUtf32();

    std::u32string before = text.substr(0, std::min<std::size_t>(place.start, text.size()));
    // The break is taken off here and put back when the parts are joined, so exactly one separates
    // the new line from the text before it.
    if (!before.empty() && before.back() == U'\n') {
        before.pop_back();
    }
    std::u32string rewritten = before.empty() ? line : before + U"\n" + line;
    const std::size_t tailStart = place.end > 0 ? static_cast<std::size_t>(place.end - 1) : 0;
    // The tail starts one character before the end, which keeps the blank in front of a joining
    // sign. For a lone "Layer= 5" the end is 7 and the tail " 5" has two characters, so the old
    // number is dropped.
    if (tailStart < text.size() && text.size() - tailStart > kDroppedTail) {
        rewritten += text.substr(tailStart);
    }
    // Leaves _line fit for the next rewrite. "Layer= 12" at 0 followed by " &" gives 10, the index
    // of the "&"; as the last line it gives 9, the text's length, whose short tail is dropped next
    // time.
    int end = place.start + 1 + static_cast<int>(line.size());
    if (end >= static_cast<int>(rewritten.size()) - 1) {
        --end;
    }
    _line = {place.start, end};
    _editor->SetText(Text(rewritten));
}

void NoxBuildCriteriaFrame::LayerComboModifyCB() {
    const NoxUnicodeString typed = _operatorCombo->GetField();
    // A field that is cleared on the way to another operator changes nothing, so the line keeps
    // its old one meanwhile.
    if (typed.IsEmpty()) {
        return;
    }
    const int line = _operatorCombo->FindLine(typed);
    _operatorCombo->SelectLine(line >= 0 ? line : 0);
    Rewrite(typed, _layerCombo->GetField());
}

void NoxBuildCriteriaFrame::LayerComboSelectCB() {
    Rewrite(_operatorCombo->GetField(), _layerCombo->GetField());
}

void NoxBuildCriteriaFrame::LayerEditorCB() {
    NoxUnicodeString layer = _layerCombo->GetField();
    // Nothing given yet, as while the layers dialog is open: the line keeps its layer.
    if (layer.IsEmpty()) {
        return;
    }
    int number = 0;
    // A number above the maximum is cut to it in both the field and the query: with a maximum of
    // 999, 1200 becomes 999. The none layer's name is exempt. Running this twice for one choice
    // writes the same text again.
    if (layer != NoneText() && layer.ConvertToNum(number) &&
        number > static_cast<int>(NoxLayerNumber::GetMaxLayerNumber())) {
        layer = NoxUnicodeString::FromNumber(NoxLayerNumber::GetMaxLayerNumber());
        _layerCombo->SetField(layer);
    }
    Rewrite(_operatorCombo->GetField(), layer);
}

void NoxBuildCriteriaFrame::AppendComparison(std::string_view separator) {
    const NoxUnicodeString comparison = Keyword() + OperatorField() + LayerField(kAppendedLayer);
    const NoxUnicodeString text = _editor->GetText();
    const int length = text.GetLengthInChar();
    const NoxUnicodeString appended = text + NoxUnicodeString(separator) + comparison;
    // The place is a range over the new comparison, beginning after the separator, so the next
    // change of a control rewrites this comparison and not the one the caret was in.
    _line = {length + static_cast<int>(separator.size()), appended.GetLengthInChar()};
    _editor->SetText(appended);
}
