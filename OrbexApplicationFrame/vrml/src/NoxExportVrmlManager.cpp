#include "NoxExportVrmlManager.h"

#include "Nox3DViewer.h"
#include "NoxDocument.h"
#include "NoxFile.h"
#include "NoxFrmCurrent.h"
#include "NoxIVisu.h"
#include "NoxLgr.h"
#include "NoxObject.h"
#include "NoxRep.h"
#include "NoxVrml.h"

#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr const char* kLgrType = "lgr";
constexpr const char* kToLgr = "_lgr";
constexpr int kReadSetting = 0;
constexpr int kReadMode = 32;
constexpr int kWriteMode = 1;
/// The export versions: 1 always writes edges, 2 when the setting saves them.
constexpr int kVersionWithEdges = 1;
constexpr int kVersionWithEdgesSetting = 2;

/// Switches the lineic mode on for the length of an export that wants edges, unless it is on already.
class LineicMode {
public:
    LineicMode() {
        const int version = NoxGetVrmlExportVersion();
        const bool edges =
            version == kVersionWithEdges || (version == kVersionWithEdgesSetting && NoxGetVrmlSaveEdges());
        _switched = edges && !NoxGetLineicLgrMode();
        if (_switched) {
            NoxSetLineicLgrMode(true);
        }
    }
    LineicMode(const LineicMode&) = delete;
    LineicMode& operator=(const LineicMode&) = delete;
    ~LineicMode() {
        if (_switched) {
            NoxSetLineicLgrMode(false);
        }
    }

private:
    bool _switched = false;
};

HRESULT WriteRep(NoxRep& rep, const std::string& outputPath) {
    NoxRep* const reps[] = {&rep};
    return NoxWriteVrml(reps, NoxFrmGetCurrentViewer<Nox3DViewer>(), outputPath, kWriteMode) == 0 ? S_OK : E_FAIL;
}

/// After any attempt the output holds a file: an empty one when nothing could be written.
HRESULT ExportLgrFile(const std::string& inputPath, const std::string& outputPath) {
    HRESULT result = E_FAIL;
    if (const NoxOwnedRep<Nox3DRep> rep(NoxReadLgr(inputPath, kReadSetting, kReadMode)); rep) {
        result = WriteRep(*rep, outputPath);
    }
    if (NoxFileAccess(outputPath)) {
        static_cast<void>(NoxWriteVrml({}, nullptr, outputPath, kWriteMode));
    }
    return result;
}

/// Through the other type's manager to a light-weight file, which lies in a private directory: its name, the source's
/// with ".lgr", is foreseeable, and the shared directory would let another user or session meet it.
template <class ExportToLgr>
HRESULT ExportThroughLgr(const std::string& type, const std::string& sourcePath, const std::string& outputPath,
                         ExportToLgr exportToLgr) {
    const auto manager = NoxQueryLateType<NoxIExportTypeManager>(type + kToLgr);
    if (!manager) {
        return E_FAIL;
    }
    std::optional<NoxTemporaryDirectory> directory;
    try {
        directory.emplace();
    } catch (const std::system_error&) {
        return E_FAIL;
    }
    const std::string temporary = directory->PathOf(NoxSplitPath(sourcePath).name + ".lgr");
    if (const HRESULT exported = exportToLgr(*manager, temporary); Failed(exported)) {
        return exported;
    }
    return ExportLgrFile(temporary, outputPath);
}

} // namespace

HRESULT NoxExportVrmlManager::ExportDocument(NoxDocument* document, const NoxUnicodeString& outputPath) {
    if (!document) {
        return E_FAIL;
    }
    const LineicMode lineic;
    const std::string type = document->IsA();
    if (type == kLgrType) {
        if (const auto visu = NoxQuery<NoxI3DGeoVisu>(document)) {
            if (NoxRep* const rep = visu->GetIdentifiedRep(); rep && Succeeded(WriteRep(*rep, outputPath.Str()))) {
                return S_OK;
            }
        }
        return ExportLgrFile(document->GetStoragePath(), outputPath.Str());
    }
    return ExportThroughLgr(type, document->GetStoragePath(), outputPath.Str(),
                            [&](NoxIExportTypeManager& manager, const std::string& temporary) {
                                return manager.ExportDocument(document, temporary);
                            });
}

HRESULT NoxExportVrmlManager::ExportFile(const NoxUnicodeString& inputPath, const NoxUnicodeString& outputPath) {
    const LineicMode lineic;
    const std::string type = NoxUnicodeString(GetFileExtensionName(inputPath.Str())).ToLower().Str();
    if (type == kLgrType) {
        return ExportLgrFile(inputPath.Str(), outputPath.Str());
    }
    return ExportThroughLgr(type, inputPath.Str(), outputPath.Str(),
                            [&](NoxIExportTypeManager& manager, const std::string& temporary) {
                                return manager.ExportFile(inputPath, temporary);
                            });
}
