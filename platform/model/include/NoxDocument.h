#pragma once

#include "LifeCycleObject.h"
#include "NoxBaseUnknown.h"
#include "NoxInit.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class NoxFrmEditor;

/// A file that is open in the session. Its class is its file type: `IsA` gives "prt" or "lgr", and the extensions of
/// that late type do whatever depends on the format.
///
/// Such an extension also wins the query for LifeCycleObject and NoxInit. It then hands `Remove` and `FindRoot` on by
/// calling them on the NoxDocument itself, which never calls back.
class NOX_API NoxDocument final : public LifeCycleObject, public NoxInit {
    NOX_CLASS(NoxDocument, NoxBaseUnknown, LifeCycleObject, NoxInit);

    /// NoxSession makes the documents that it lists.
    explicit NoxDocument(std::string_view fileType);
    NoxDocument(const NoxDocument&) = delete;
    NoxDocument& operator=(const NoxDocument&) = delete;

    /// Published on the document by UpdateDocumentLinks.
    static const char* STORAGE_CHANGED();

    const std::string& GetFileType() const { return _fileType; }

    /// For a file type that holds documents of several kinds: from now on this one is also a kind of that late type,
    /// such as "NoxDrawing", and answers its extensions first. `IsA` still gives the file type, which names the
    /// document's settings, and other documents of that type are not of the kind.
    void SetKind(std::string_view kind);

    /// The file, as its opener named it; empty for a document that was never stored.
    const std::string& GetStoragePath() const { return _storagePath; }
    NoxUnicodeString StorageName() const { return _storagePath; }
    void Rename(std::string_view storagePath) { _storagePath = storagePath; }

    /// The file's name without its directory.
    NoxUnicodeString displayName() const;

    /// Tells those who refer to the document by its storage that it was renamed.
    void UpdateDocumentLinks();

    /// Notes when the file was last written, as the file system has it now.
    void SetSaveTime();

    /// Whether the document has been saved in this session.
    bool GetSaveFlag() const { return _saved; }
    void SetSaveFlag(bool saved) { _saved = saved; }

    /// Whoever works on the document without showing it locks it against closing. Locks nest.
    void Lock() { ++_locks; }
    void Unlock();

    /// S_OK when the document may go, a failure while it is locked.
    HRESULT IsRemovable() const { return _locks == 0 ? S_OK : E_FAIL; }

    /// The top of the model. The document holds it until it is removed; a document may have none.
    NoxBaseUnknown* GetRoot() const { return _root.get(); }
    void SetRoot(NoxBaseUnknown_var root) { _root = std::move(root); }

    /// The editor that exists for the document, or null: NoxIEditor makes one. An editor enters and withdraws itself.
    NoxFrmEditor* GetCurrentEditor() const { return _editor; }
    void SetCurrentEditor(NoxFrmEditor* editor) { _editor = editor; }

    /// Marks the document and its root as removed, and leaves the session.
    HRESULT Remove(NoxRemoveMode mode) override;

    /// A document whose type adds nothing is empty without a root.
    void InitializeContents() override { _root.reset(); }
    NoxBaseUnknown* FindRoot(const IID& interface) override;

private:
    std::string _fileType;
    std::string _storagePath;
    std::optional<std::filesystem::file_time_type> _saveTime;
    NoxBaseUnknown_var _root;
    NoxFrmEditor* _editor = nullptr;
    int _locks = 0;
    bool _saved = false;
};

/// The document that an object of a file type's extension serves.
inline NoxDocument* NoxDocumentOf(const NoxBaseUnknown& extension) {
    return NoxCast<NoxDocument>(extension.GetImpl());
}
