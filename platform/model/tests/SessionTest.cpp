/*
 * Tests how a session opens, saves, exports and closes documents, using a small "note" type
 * defined here. The session picks the type from the file extension and reaches NoteDocument and
 * NoteExport through the bindings made before the tests. Failures come back as a null document or
 * a failed result, with the reasons queued in the session, from where Errors() takes them. Each
 * test has its own temporary directory and session.
 */
#include "NoxSession.h"

#include "NoxFile.h"
#include "NoxIExportTypeManager.h"
#include "NoxIPersistent.h"
#include "NoxRegistration.h"
#include "OrbexDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts calls to NoteDocument::Remove. It is global because the tests hold the NoxDocument and
// not the NoteDocument behind it; SetUp resets it.
int removals = 0;

/// A file type whose documents are readable unless they say "broken".
class NoteDocument : public NoxIPersistent, public LifeCycleObject {
    NOX_CLASS(NoteDocument, NoxBaseUnknown, NoxIPersistent, LifeCycleObject);

    bool IsModified() override { return false; }
    void Save() override { SaveAs(NoxDocumentOf(*this)->GetStoragePath()); }

    void SaveAs(std::string_view path) override {
        // A result that converts to true means failure. The document is renamed only after the
        // write succeeded, so a failed save leaves its path as it was.
        if (NoxReplaceFile(path, "note")) {
            return Complain();
        }
        NoxDocumentOf(*this)->Rename(std::string(path));
    }

    void Load(std::string_view path) override {
        std::string text;
        // The text is compared only if the read succeeded; either failure publishes the same
        // error.
        if (NoxReadFile(path, text) || text == "broken") {
            Complain();
        }
    }

    // Counts the attempt before passing it on, so a removal that the document refuses is counted
    // too.
    HRESULT Remove(NoxRemoveMode mode) override {
        ++removals;
        return NoxDocumentOf(*this)->Remove(mode);
    }

private:
    // Load and Save return nothing, so publishing to the current session is how this type reports
    // a failure.
    static void Complain() { NoxSession::GetPtrSession()->PublishSaveLoadError({"1", "Bad note", ""}); }
};

/// Exports a note as text.
class NoteExport final : public NoxIExportTypeManager {
    NOX_CLASS(NoteExport, NoxBaseUnknown, NoxIExportTypeManager);

    HRESULT ExportFile(const NoxUnicodeString&, const NoxUnicodeString&) override { return E_FAIL; }
    HRESULT ExportDocument(NoxDocument*, const NoxUnicodeString& outputPath) override {
        return NoxReplaceFile(outputPath.Str(), "note") ? E_FAIL : S_OK;
    }
};

class SessionTest : public testing::Test {
protected:
    void SetUp() override { removals = 0; }

    std::string Write(std::string_view name, std::string_view text = "note") {
        std::string path = directory.PathOf(name);
        EXPECT_FALSE(NoxReplaceFile(path, text));
        return path;
    }

    // Takes the errors out of the session, so a second call returns just those published since the
    // first.
    std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const NoxSaveLoadError& error : session.TakeSaveLoadErrors()) {
            texts.push_back(NoxGetErrorText(error).Str());
        }
        return texts;
    }

    // Declared before the session and so destroyed after it: the files outlast the documents
    // opened from them.
    NoxTemporaryDirectory directory;
    NoxSession session{"Test"};
};

} // namespace

// The name is the file extension in lower case. Both interfaces are bound, since loading and
// saving go through one and removal through the other.
NOX_BIND_DATA_EXTENSION(NoxIPersistent, NoteDocument, "note");
NOX_BIND_DATA_EXTENSION(LifeCycleObject, NoteDocument, "note");
// The name joins the document type and the target extension: exporting a note to "a.txt" finds
// this class, while "a.wrl" has no exporter and fails.
NOX_BIND_CODE_EXTENSION(NoxIExportTypeManager, NoteExport, "note_txt");

TEST_F(SessionTest, AFileIsOpenOnceAndItsTypeIsItsClass) {
    // The upper-case extension still leads to the type "note", while the display name keeps the
    // case of the file.
    NoxDocument* const document = session.OpenDocument(Write("a.NOTE"));
    ASSERT_TRUE(document);
    EXPECT_STREQ(document->IsA(), "note");
    EXPECT_TRUE(document->IsAKindOf("NoxDocument"));
    EXPECT_EQ(document->displayName(), "a.NOTE");
    // A different spelling of the same path must give the document already open, not a second one.
    EXPECT_EQ(session.OpenDocument(directory.PathOf("./a.NOTE")), document);
}

TEST_F(SessionTest, AFailedOpeningSaysWhyOnceAndLeavesNothingOpen) {
    const std::pair<std::string, std::string> cases[] = {
        {directory.PathOf("missing.note"), "missing.note: No such file"},
        {Write("a.unheard"), "a.unheard: unknown type"},
        {Write("bare"), "bare: unknown type"},
        {Write("b.note", "broken"), "Bad note"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_FALSE(session.OpenDocument(path));
        // Exactly one error for each path also shows that the previous round's error was taken.
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(reason)));
        EXPECT_TRUE(session.GetDocuments().empty());
    }
}

TEST_F(SessionTest, ASaveFailsWhenTheTypePublishesAnErrorOrTheNameIsWrong) {
    NoxDocument& document = session.NewDocument("note");
    session.OpenDocument(Write("other.note"));
    // A new document has no file yet, so a plain save fails until SaveDocumentAs has given it one.
    EXPECT_EQ(session.SaveDocument(document), E_FAIL);
    // The names fail for a missing directory, an extension of another type, and a file already
    // open as another document.
    for (const char* name : {"no/such/directory.note", "a.prt", "other.note"}) {
        EXPECT_EQ(session.SaveDocumentAs(document, directory.PathOf(name)), E_FAIL) << name;
    }
    EXPECT_EQ(session.ExportDocument(document, directory.PathOf("a.wrl")), E_FAIL);
    // One failed save, three failed saves under a new name and one failed export: 1 + 3 + 1 = 5.
    EXPECT_EQ(Errors().size(), 5u);

    EXPECT_EQ(session.SaveDocumentAs(document, directory.PathOf("a.note")), S_OK);
    EXPECT_EQ(session.SaveDocument(document), S_OK);
}

TEST_F(SessionTest, AFileThatTheSystemRefusesIsNamedWithItsReason) {
    NoxDocument& document = session.NewDocument("note");
    // Directories that occupy the target names make the write fail even though the parent
    // directory exists.
    std::filesystem::create_directory(directory.PathOf("taken.txt"));
    std::filesystem::create_directory(directory.PathOf("taken.note"));
    for (const auto& [name, reason] :
         {std::pair{"missing/a.txt", "No such file or directory"},
          std::pair{"missing/a.note", "No such file or directory"}, std::pair{"taken.txt", "Is a directory"},
          std::pair{"taken.note", "Is a directory"}}) {
        const std::string path = directory.PathOf(name);
        const HRESULT result = GetFileExtensionName(name) == "txt" ? session.ExportDocument(document, path)
                                                                   : session.SaveDocumentAs(document, path);
        EXPECT_EQ(result, E_FAIL) << name;
        // The match is exact, so the system's reason must stand alone, without the "Bad note" that
        // NoteDocument publishes when its write fails.
        EXPECT_THAT(Errors(), ElementsAre(path + ": " + reason)) << name;
    }
    EXPECT_EQ(session.ExportDocument(document, directory.PathOf("a.txt")), S_OK);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SessionTest, ClosingGoesThroughTheTypeAndRespectsLocks) {
    // The handle keeps the object alive after closing, so that IsNull can still be asked of it.
    const NoxHandle<NoxDocument> document = session.OpenDocument(Write("a.note"));
    document->Lock();
    EXPECT_TRUE(Failed(session.CloseDocument(*document)));
    EXPECT_FALSE(document->IsNull());

    document->Unlock();
    EXPECT_EQ(session.CloseDocument(*document), S_OK);
    // The refused close reached the type as well: one removal while locked and one after
    // unlocking.
    EXPECT_EQ(removals, 2);
    EXPECT_TRUE(document->IsNull());
    EXPECT_TRUE(session.GetDocuments().empty());
}

TEST_F(SessionTest, ScriptsReachADocumentAndItsSelection) {
    NoxDocument& document = session.NewDocument("note");
    const auto automation = NoxQuery<OrbexDocument>(&document);
    ASSERT_TRUE(automation);
    OrbexSelection_var selection;
    ASSERT_EQ(automation->get_Selection(selection), S_OK);
    OrbexSelection_var again;
    automation->get_Selection(again);
    // Asking twice must give the same selection object, so a script can compare or keep it.
    EXPECT_EQ(again, selection);
    OrbexBase_var parent;
    ASSERT_EQ(selection->get_Parent(parent), S_OK);
    EXPECT_EQ(parent->GetImpl(), &document);
}
