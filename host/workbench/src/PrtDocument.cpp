/*
 * Loads, saves and compares a document through its text form, and supplies its editor. Save and
 * SaveAs both write through WriteTo, whose result keeps them from setting a save time or renaming
 * after a failure. Load and WriteTo publish their errors to the session instead of returning them
 * to the caller. Load also sets the kind by which the editor later tells a drawing from a model.
 */
#include "PrtDocument.h"

#include "Drawing.h"
#include "ModelObject.h"
#include "NoxApplicationFrame.h"
#include "NoxCmdAccess.h"
#include "NoxFile.h"
#include "NoxFrmEditor.h"
#include "NoxSession.h"
#include "PrtFormat.h"
#include "Windows.h"
#include "Workshop.h"

#include <string>
#include <utility>
#include <vector>

namespace orbex {
namespace {

constexpr const char* kCatalog = "PrtDocument";
constexpr const char* kDrawingKind = "NoxDrawing";

class ModelEditor final : public NoxFrmEditor {
    NOX_CLASS(ModelEditor, NoxFrmEditor);
    // The menu is filled once, here, so the document's kind must be set before its editor is made.
    explicit ModelEditor(NoxDocument* document) : NoxFrmEditor(document) {
        if (IsDrawing()) {
            return;
        }
        for (const char* const header : {"ConicView", "CylindricView", "ReverseView"}) {
            GetContextualMenu()->AppendStarter(header);
        }
    }

    void ActivateEditor() override {
        NoxFrmEditor::ActivateEditor();
        NoxApplicationFrame::GetFrame()->SetCurrentWorkshop(kWorkshopName);
    }

    NoxFrmWindow* MakeWindow() override { return IsDrawing() ? MakeDrawingWindow(*this) : MakeModelWindow(*this); }

private:
    bool IsDrawing() const { return GetDocument()->IsAKindOf(kDrawingKind); }
};

void Report(const char* key, std::vector<std::string> parameters) {
    NoxSaveLoadError error(key, key, kCatalog);
    error.SetNLSParameters(std::move(parameters));
    NoxSession::GetPtrSession()->PublishSaveLoadError(std::move(error));
}

} // namespace

// Compares contents rather than keeping a flag. The stored text is read and written again, so that
// both sides have the form WritePrt gives and mere differences of layout do not count. Without a
// root the answer is false; with a root but no readable file it is true.
bool PrtDocument::IsModified() {
    ModelObject* const root = NoxCast<ModelObject>(Document().GetRoot());
    std::string stored;
    if (!root || NoxReadFile(Document().GetStoragePath(), stored)) {
        return root != nullptr;
    }
    try {
        return WritePrt(*ReadPrt(stored)) != WritePrt(*root);
    } catch (const PrtError&) {
        // A stored text that cannot be parsed counts as different from the model.
        return true;
    }
}

void PrtDocument::Save() {
    if (WriteTo(Document().GetStoragePath())) {
        Document().SetSaveTime();
    }
}

void PrtDocument::SaveAs(std::string_view path) {
    if (WriteTo(path)) {
        // Reached only once the file is written, so a failed write leaves the document under its
        // old name.
        Document().Rename(path);
        Document().SetSaveTime();
        Document().UpdateDocumentLinks();
    }
}

void PrtDocument::Load(std::string_view storageName) {
    std::string text;
    if (const std::error_code error = NoxReadFile(storageName, text)) {
        Report("FileError", {std::string(storageName), error.message()});
        return;
    }
    try {
        // A parse error leaves here before the document is touched, so its root, kind and save
        // time stay as they were.
        NoxHandle<ModelObject> root = ReadPrt(text);
        root->SetDocument(Document());
        if (NoxCast<Drawing>(root.get())) {
            Document().SetKind(kDrawingKind);
        }
        Document().SetRoot(std::move(root));
        Document().SetSaveTime();
    } catch (const PrtError& error) {
        Report("WrongLine", {std::string(storageName), std::to_string(error.GetLine()), error.what()});
    }
}

NoxFrmEditor* PrtDocument::GetEditor() {
    NoxFrmEditor* const editor = Document().GetCurrentEditor();
    return editor ? editor : new ModelEditor(&Document());
}

bool PrtDocument::WriteTo(std::string_view path) {
    ModelObject* const root = NoxCast<ModelObject>(Document().GetRoot());
    if (!root) {
        Report("Empty", {std::string(path)});
        return false;
    }
    if (const std::error_code error = NoxReplaceFile(path, WritePrt(*root))) {
        Report("FileError", {std::string(path), error.message()});
        return false;
    }
    Document().SetSaveFlag(true);
    return true;
}

} // namespace orbex
