#pragma once

#include "NoxIExportTypeManager.h"

/// Exports to VRML ("wrl") the light-weight documents and files, and the documents of the types "model", "prt", "mf1"
/// and "mf" through the manager of their type to "lgr", which another library supplies.
///
/// A light-weight document writes the representation that it shows, seen from the current 3D viewer; a file is read
/// and converted, and when that fails the output is an empty VRML file and the answer E_FAIL. Another type is first
/// exported to a light-weight file in a private directory of its own, which goes on every way out. Edges are written
/// when the export version is 1, or 2 with edges saved.
class NOX_API NoxExportVrmlManager final : public NoxIExportTypeManager {
    NOX_CLASS(NoxExportVrmlManager, NoxBaseUnknown, NoxIExportTypeManager);

    HRESULT ExportFile(const NoxUnicodeString& inputPath, const NoxUnicodeString& outputPath) override;
    HRESULT ExportDocument(NoxDocument* document, const NoxUnicodeString& outputPath) override;
};
