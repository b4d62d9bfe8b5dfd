/*
 * Runs the combo for the rendering style: it turns a style value into a line and a chosen line
 * back into a style, with an optional automatic line above the five styles. The constructor fills
 * the lines from one table and selects the initial style. A choice by the user arrives in
 * Selected, which updates the stored style and the flags before it sends the notification on to
 * the father, who can then read the result with GetSelected. The line texts are shared between the
 * combos and last until the session ends.
 */
#include "NoxComboRenderingStyle.h"

#include "NoxCommand.h"
#include "NoxDlgCombo.h"
#include "NoxEnvironment.h"
#include "NoxMsgCatalog.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr NoxDlgStyle kFrameStyle = 0xC0000;
constexpr NoxDlgStyle kComboStyle = 0x1040000;
constexpr int kVisibleWidth = 12;
constexpr std::string_view kCatalog = "NoxComboRenderingStyle";

/// The lines of the styles, in their order in the combo.
struct StyleLine {
    int style;
    std::string_view textKey;
    std::string_view icon;
    std::string_view helpKey;
};
constexpr std::array<StyleLine, 5> kStyleLines = {{
    {1, "RenderingStyleTransparent", "I_GpTbRSTransparent", "RenderingStyleTransparent.ShortHelp"},
    {2, "RenderingStyleEdge", "I_GpTbRSEdge", "RenderingStyleEdge.ShortHelp"},
    {4, "RenderingStyleMesh", "I_GpTbRSMesh", "RenderingStyleMesh.ShortHelp"},
    {6, "RenderingStyleMeshAndEdge", "I_GpTbRSMeshAndEdge", "RenderingStyleMeshAndEdge.ShortHelp"},
    {0, "RenderingStyleNone", "I_GpTbRSNone", "RenderingStyleNone.ShortHelp"},
}};
// Positions in kStyleLines, to be kept in step with any change to the order of the table.
constexpr int kTransparentLine = 0;
constexpr int kEdgeLine = 1;
constexpr int kNoneLine = 4;

/// Of the other values, an odd one stands for transparency and an even one for none.
int LineOfStyle(int style) {
    const auto found = std::ranges::find(kStyleLines, style, &StyleLine::style);
    if (found != kStyleLines.end()) {
        return static_cast<int>(found - kStyleLines.begin());
    }
    return style % 2 != 0 ? kTransparentLine : kNoneLine;
}

/// The texts of the lines, which a recorded or replayed session names in its own words from then on, until it ends.
struct Texts {
    NoxUnicodeString automatic = NoxMsgCatalog::BuildMessage(kCatalog, "Automatic");
    std::array<NoxUnicodeString, kStyleLines.size()> styles = [] {
        std::array<NoxUnicodeString, kStyleLines.size()> texts;
        for (std::size_t line = 0; line < kStyleLines.size(); ++line) {
            texts[line] = NoxMsgCatalog::BuildMessage(kCatalog, kStyleLines[line].textKey);
        }
        return texts;
    }();
};

std::optional<Texts> texts;
// Without this reset the wording set for a replay would carry over into the next session.
const NoxAtSessionEnd forgetTexts([] { texts.reset(); });

Texts& GetTexts() {
    if (!texts) {
        texts.emplace();
    }
    return *texts;
}

} // namespace

NoxComboRenderingStyle::NoxComboRenderingStyle(NoxDialog* parent, const NoxString& name, int initialStyle,
                                               unsigned automatic)
    : NoxPropertyComboFrame(parent, name, kFrameStyle), _style(initialStyle) {
    Texts& texts = GetTexts();
    if (NoxCommand::IsReplay() || NoxCommand::IsCapture()) {
        texts.styles[kNoneLine] = " No Specific Rendering";
        texts.styles[kEdgeLine] = " WireFrame";
    }
    auto* const combo = new NoxDlgCombo(this, "ComboRenderingStyle", kComboStyle);
    // Place forwards nothing here. Selected does the sending itself, so the father hears of a
    // choice only after the style and flags are up to date.
    Place(combo, false, false);
    if (automatic) {
        _flags.hasAutomatic = 1;
        GetCombo()->SetLine(texts.automatic, 0);
        _flags.firstStyleLine = 1;
    }
    for (std::size_t line = 0; line < kStyleLines.size(); ++line) {
        GetCombo()->SetLine(texts.styles[line], NoxDialog::kAppend, NoxDlgLineList::LineMode::Insert,
                            NoxString(kStyleLines[line].icon));
    }
    GetCombo()->SetVisibleTextHeight(GetFirstStyleLine() + static_cast<int>(kStyleLines.size()));
    GetCombo()->SetVisibleTextWidth(kVisibleWidth);
    GetCombo()->SelectLine(GetFirstStyleLine() + LineOfStyle(initialStyle));
    ComputeShortHelp();
    AddAnalyseNotificationCB(GetCombo(), GetCombo()->GetSelectNotification(), &NoxComboRenderingStyle::Selected);
}

// Returns 0 and style 0 while automatic is chosen. Since 0 is also the value of the none line,
// only the return value tells the two apart.
unsigned NoxComboRenderingStyle::GetSelected(int& style) const {
    if (_flags.automaticChosen) {
        style = 0;
        return 0;
    }
    style = _style;
    return 1;
}

void NoxComboRenderingStyle::SetSelect(int style) {
    GetCombo()->SelectLine(GetFirstStyleLine() + LineOfStyle(style));
    // The value is kept as given even if it has no line of its own: after SetSelect(3) the
    // transparent line is selected, yet _style is 3.
    _style = style;
    ComputeShortHelp();
}

void NoxComboRenderingStyle::SetSelectAuto() {
    if (!_flags.hasAutomatic) {
        return;
    }
    GetCombo()->SelectLine(_flags.automaticLine);
    if (IsBalloonsActive()) {
        GetCombo()->SetShortHelp(GetTexts().automatic);
    }
}

void NoxComboRenderingStyle::Selected() {
    const int line = GetCombo()->GetSelectedLine();
    _flags.automaticChosen = 0;
    _flags.styleChosen = 0;
    if (_flags.hasAutomatic && line == static_cast<int>(_flags.automaticLine)) {
        _flags.automaticChosen = 1;
        if (IsBalloonsActive()) {
            GetCombo()->SetShortHelp(GetTexts().automatic);
        }
    } else {
        _flags.styleChosen = 1;
        const int styleLine = line - GetFirstStyleLine();
        // A line outside the table leaves the stored style as it was.
        if (styleLine >= 0 && styleLine < static_cast<int>(kStyleLines.size())) {
            _style = kStyleLines[styleLine].style;
        }
        ComputeShortHelp();
    }
    SendOn(GetCombo()->GetSelectNotification());
}

// Returns 1 once the help is set, and 0 if balloons are off or the catalog does not load. A key
// without a message gives an empty help text, so the help of an earlier style does not linger.
int NoxComboRenderingStyle::ComputeShortHelp() {
    if (!IsBalloonsActive()) {
        return 0;
    }
    NoxMsgCatalog catalog;
    if (!catalog.LoadMsgCatalog(kCatalog)) {
        return 0;
    }
    const std::string_view key = kStyleLines[LineOfStyle(_style)].helpKey;
    GetCombo()->SetShortHelp(catalog.GetCatalogMsg(key).value_or(NoxUnicodeString()));
    return 1;
}
