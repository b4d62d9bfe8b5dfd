#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

class NoxDocument;

NOX_DECLARE_INTERFACE(NoxIExportTypeManager);

/// Converts one file type into another. It is bound to the late type source + "_" + format, such as "lgr_wrl".
class NOX_API NoxIExportTypeManager : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIExportTypeManager, NoxBaseUnknown);

    virtual HRESULT ExportFile(const NoxUnicodeString& inputPath, const NoxUnicodeString& outputPath) = 0;
    virtual HRESULT ExportDocument(NoxDocument* document, const NoxUnicodeString& outputPath) = 0;
};
