/*
 * Takes a snapshot of what the running session lets a user do at this moment. ReadOffers drives
 * it: it asks the frame, the current editor, the current viewer and the top-level widgets in turn,
 * and whatever has no source keeps its default. The widget offers hold plain pointers into the
 * live widget trees, so a snapshot serves one step and is then read again.
 */
#include "Offers.h"

#include "NoxApplicationFrame.h"
#include "NoxCommandHeader.h"
#include "NoxDialog.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxINavigateObject.h"
#include "NoxPathElement.h"
#include "NoxSession.h"
#include "NoxViewer.h"
#include "NoxViewerMouse.h"
#include "User.h"

#include <deque>

namespace orbex {
namespace {

/// Enough to reach every object of the samples, and to keep a step cheap in a large model.
constexpr std::size_t kMostPaths = 400;
/// How many enclosing names a widget's name may need to tell it from its namesakes.
constexpr int kMostEnclosingNames = 3;

// Paths start at the first element of the active path, and an empty active path gives none. As the
// walk is breadth first, the objects nearest the root are the ones kept when the limit cuts it
// off.
std::vector<std::string> ReadPaths(const NoxFrmEditor& editor) {
    std::vector<std::string> paths;
    NoxBaseUnknown* const root = editor.GetActivePath().GetSize() > 0 ? editor.GetActivePath()[0] : nullptr;
    std::deque<NoxPathElement> pending;
    if (root) {
        pending.emplace_back(root);
    }
    while (!pending.empty() && paths.size() < kMostPaths) {
        const NoxPathElement path = pending.front();
        pending.pop_front();
        paths.push_back(GetPathNames(path));
        if (const auto node = NoxQuery<NoxINavigateObject>(path.GetLeaf())) {
            for (const NoxBaseUnknown_var& child : node->GetChildren()) {
                // Counts written and queued paths together, so the queue never holds more than can
                // still be written: with 1 written and 399 queued no further child is added, and
                // the 399 still come out to make 400.
                if (paths.size() + pending.size() == kMostPaths) {
                    break;
                }
                pending.push_back(path);
                pending.back().AddChildElement(child.get());
            }
        }
    }
    return paths;
}

bool IsDialog(std::string_view kind) {
    return kind == "dialog" || kind == "message-box" || kind.ends_with("menu");
}

// A widget that is not shown hides its whole subtree, while one that is shown but not operable is
// only left out itself. Once inDialog is true it stays true for everything below, so a dialog's
// buttons count as the dialog's.
void ReadWidgets(const NoxDialog& widget, bool inDialog, std::vector<WidgetOffer>& offers) {
    if (!widget.IsShown()) {
        return;
    }
    inDialog = inDialog || IsDialog(widget.GetKind());
    if (widget.CheckOperable()) {
        offers.push_back({&widget, widget.GetKind(), inDialog});
    }
    for (const std::vector<NoxDialog*>& parts : {widget.GetChildren(), widget.GetControls()}) {
        for (const NoxDialog* const part : parts) {
            ReadWidgets(*part, inDialog, offers);
        }
    }
}

std::vector<std::string> ReadHeaders() {
    std::vector<std::string> identifiers;
    // Positions count from 1, so the last one equals the header count.
    for (int position = 1; position <= NoxCommandHeader::GetHeaderCount(NoxHeaderGroup::Current); ++position) {
        if (const NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(position);
            header && header->IsVisible()) {
            identifiers.push_back(header->GetID().Str());
        }
    }
    return identifiers;
}

} // namespace

std::string NameWidget(const NoxDialog& widget) {
    std::string name = widget.GetName().Str();
    const NoxDialog* enclosing = widget.GetParent();
    // Tries the name before each lengthening, so the shortest that works wins: if "OK" finds
    // another widget, "Layers/OK" is tried next.
    for (int added = 0; added < kMostEnclosingNames && enclosing; ++added) {
        if (NoxDialog::FindWidget(name) == &widget) {
            return name;
        }
        name.insert(0, enclosing->GetName().Str() + '/');
        enclosing = enclosing->GetParent();
    }
    // The loop may end just after a name was added, or at once for a widget without a parent, so
    // the last name still has to be tried.
    return NoxDialog::FindWidget(name) == &widget ? name : widget.GetName().Str();
}

std::vector<std::string> ReadWidgetLines(const NoxDialog& widget) {
    std::vector<std::string> lines;
    for (const NoxUnicodeString& line : widget.GetLineTexts()) {
        lines.push_back(line.Str());
    }
    if (widget.GetKind() == "tabs") {
        for (const NoxDialog* const page : widget.GetChildren()) {
            lines.push_back(page->GetName().Str());
        }
    }
    return lines;
}

Offers ReadOffers() {
    Offers offers;
    NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    if (!frame) {
        return offers;
    }
    offers.documentCount = frame->GetSession().GetDocuments().size();
    if (const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        offers.paths = ReadPaths(*editor);
    }
    if (const NoxViewer* const viewer = NoxFrmGetCurrentViewer()) {
        offers.width = viewer->GetGraphicSize().width;
        offers.height = viewer->GetGraphicSize().height;
    }
    for (const NoxString& name : NoxViewerMouse::GetManipulatorNames()) {
        offers.manipulators.push_back(name.Str());
    }
    for (const NoxDialog* const widget : NoxDialog::GetTopLevelWidgets()) {
        ReadWidgets(*widget, false, offers.widgets);
    }
    offers.headers = ReadHeaders();
    return offers;
}

} // namespace orbex
