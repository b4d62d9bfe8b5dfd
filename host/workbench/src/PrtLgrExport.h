#pragma once

#include "NoxIExportTypeManager.h"

namespace orbex {

/// Writes a sample model as a light-weight file, for the export to VRML: its bodies as they are drawn. A model that
/// holds lines or points has no such form, and fails.
class PrtLgrExport final : public NoxIExportTypeManager {
    NOX_CLASS(PrtLgrExport, NoxBaseUnknown, NoxIExportTypeManager);

    /// Only open documents are exported.
    HRESULT ExportFile(const NoxUnicodeString&, const NoxUnicodeString&) override { return E_FAIL; }
    HRESULT ExportDocument(NoxDocument* document, const NoxUnicodeString& outputPath) override;
};

} // namespace orbex
