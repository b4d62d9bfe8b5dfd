#include "NoxSearchCallTrace.h"

#include "NoxFrmEditor.h"
#include "NoxJournal.h"

void NoxSearchCallTrace::LogFindQuery(const NoxUnicodeString& query) {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (editor && editor->GetDocument()) {
        NoxIExecLogEnv::InsertLogItem({{"OrbexSelection"}, "Search", {query}});
    }
}
