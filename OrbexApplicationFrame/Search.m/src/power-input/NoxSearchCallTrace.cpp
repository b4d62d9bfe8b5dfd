#include "NoxSearchCallTrace.h"

#include "NoxApplicationFrame.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxJournal.h"
#include "NoxScopeGuard.h"
#include "OrbexDocument.h"

namespace {

/// Asked without a journal line of its own: the journal is to hold the search alone.
bool HasSelection(OrbexDocument& document) {
    NoxIExecLogEnv::LogForbidden();
    const NoxScopeGuard authorize([] { NoxIExecLogEnv::LogAuthorized(); });
    OrbexSelection_var selection;
    return Succeeded(document.get_Selection(selection)) && selection;
}

} // namespace

void NoxSearchCallTrace::LogFindQuery(const NoxUnicodeString& query) {
    std::optional<NoxLogItem> item = NoxIExecLogEnv::QueryActiveLog2();
    const NoxFrmEditor* const editor = NoxApplicationFrame::GetFrame() ? NoxFrmEditor::GetCurrentEditor() : nullptr;
    NoxDocument* const document = editor ? editor->GetDocument() : nullptr;
    if (!item || !document) {
        return;
    }
    // A document that scripts cannot reach gets a blank item, which the journal drops.
    if (const auto automation = NoxQuery<OrbexDocument>(document)) {
        item->method = "Search";
        item->object = {OrbexSelection::ClassName()};
        item->arguments = {query};
        if (!HasSelection(*automation)) {
            item->object = {};
        }
    }
    NoxIExecLogEnv::InsertLogItem(*item);
}
