#pragma once

#include "NoxBaseUnknown.h"
#include "NoxDocument.h"
#include "NoxIReporter.h"
#include "NoxUnicodeString.h"

#include <span>
#include <string_view>
#include <vector>

/// The documents that are open, and the errors met with them. There is at most one session at a time.
///
/// Every operation that fails has published why: read it with TakeSaveLoadErrors and NoxGetErrorText.
class NOX_API NoxSession final : public NoxIReporter, public NoxISaveLoadError {
    NOX_CLASS(NoxSession, NoxBaseUnknown, NoxIReporter, NoxISaveLoadError);

    explicit NoxSession(NoxUnicodeString name);
    NoxSession(const NoxSession&) = delete;
    NoxSession& operator=(const NoxSession&) = delete;

    /// Removes the documents that are left, locked or not.
    ~NoxSession() override;

    /// Null when there is none.
    static NoxSession* GetPtrSession();

    const NoxUnicodeString& GetName() const { return _name; }

    /// In the order of their opening.
    std::span<const NoxHandle<NoxDocument>> GetDocuments() const { return _documents; }

    /// The open document that is stored in that file, under whichever name; else null.
    NoxDocument* FindDocument(std::string_view path) const;

    /// An empty document. The session holds it, like every document that it gives, until it is closed.
    NoxDocument& NewDocument(std::string_view fileType);

    /// Loads a file by its extension, unless it is open already. Null on failure, and then nothing stays open.
    NoxDocument* OpenDocument(std::string_view path);

    HRESULT SaveDocument(NoxDocument& document);

    /// The path must have the document's extension: another format is an export. A path where the system already
    /// refuses a file, such as one in a missing directory, fails with its reason, as an export to it does.
    HRESULT SaveDocumentAs(NoxDocument& document, std::string_view path);

    /// Writes a copy in the format that the path's extension names, through NoxIExportTypeManager.
    HRESULT ExportDocument(NoxDocument& document, std::string_view path);

    /// Removes a document through its LifeCycleObject. One that has an editor is closed through the frame.
    HRESULT CloseDocument(NoxDocument& document, NoxRemoveMode mode = NoxRemoveMode::IfRemovable);

    void Publish(NoxError error) override;
    void StartAfresh() override { _reports.clear(); }
    std::vector<NoxIReporterInfo_var> GetReports() const override { return _reports; }

    std::vector<NoxSaveLoadError> TakeSaveLoadErrors() override;
    void PublishSaveLoadError(NoxSaveLoadError error) override;

private:
    friend class NoxDocument;

    template <class Operation>
    HRESULT RunPersistent(NoxDocument& document, std::string_view path, Operation operation);
    HRESULT Fail(const char* key, std::vector<std::string> parameters);
    void Forget(NoxDocument& document);

    NoxUnicodeString _name;
    std::vector<NoxHandle<NoxDocument>> _documents;
    std::vector<NoxIReporterInfo_var> _reports;
    std::vector<NoxSaveLoadError> _saveLoadErrors;
    std::size_t _failureCount = 0;
};

/// When a document that can defer reading its file does read it.
enum class NoxLoadMode { Deferred = 0, Immediate = 1 };

class NOX_API NoxStorageManager {
public:
    static NoxLoadMode GetLoadMode();
    static void SetLoadMode(NoxLoadMode mode);
};
