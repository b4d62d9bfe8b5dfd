/*
 * Looks up the drawn representation of a document's root object and writes it to the output path,
 * returning S_OK only when the writer reports kLgrWritten.
 */
#include "PrtLgrExport.h"

#include "NoxDocument.h"
#include "NoxIVisu.h"
#include "NoxLgr.h"
#include "NoxRep.h"

namespace orbex {
namespace {

constexpr int kLgrSetting = 7;
constexpr int kLgrAccessMode = 32;

} // namespace

HRESULT PrtLgrExport::ExportDocument(NoxDocument* document, const NoxUnicodeString& outputPath) {
    const auto visu = NoxQuery<NoxI3DGeoVisu>(document ? document->GetRoot() : nullptr);
    NoxRep* const rep = visu ? visu->GetIdentifiedRep() : nullptr;
    // A null rep short-circuits to E_FAIL, so the writer is not called.
    return rep && NoxWriteLgr(*rep, outputPath.Str(), kLgrSetting, nullptr, 0, kLgrAccessMode) == kLgrWritten ? S_OK
                                                                                                              : E_FAIL;
}

} // namespace orbex
