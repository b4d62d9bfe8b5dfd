#pragma once

#include "NoxDocument.h"
#include "NoxIEditor.h"
#include "NoxIPersistent.h"

#include <string_view>

namespace orbex {

/// The extension that makes "prt" a type of document. Its root is a ModelObject.
class PrtDocument final : public NoxIPersistent, public NoxIEditor {
    NOX_CLASS(PrtDocument, NoxBaseUnknown, NoxIPersistent, NoxIEditor);

    /// Slow: it compares the model with the file.
    bool IsModified() override;
    void Save() override;
    void SaveAs(std::string_view path) override;
    void Load(std::string_view storageName) override;

    NoxFrmEditor* GetEditor() override;

private:
    NoxDocument& Document() const { return *NoxDocumentOf(*this); }
    bool WriteTo(std::string_view path);
};

} // namespace orbex
