#include "NoxAutomationObject.h"
#include "NoxRegistration.h"
#include "NoxWeak.h"
#include "OrbexDocument.h"

#include <array>

namespace {

/// Lives as long as a script or its document holds it, and never keeps the document alive.
class NoxAutoSelection final : public NoxAutomationObject, public OrbexSelection {
    NOX_CLASS(NoxAutoSelection, NoxAutomationObject, OrbexSelection);

    explicit NoxAutoSelection(OrbexDocument& document)
        : NoxAutomationObject(OrbexSelection::ClassName(), 0), _document(&document) {}

    HRESULT get_Parent(OrbexBase_var& parent) override {
        parent = _document.get();
        return parent ? S_OK : E_FAIL;
    }

private:
    NoxWeak<OrbexDocument> _document;
};

/// A document as scripts see it.
class NoxAutoDocument final : public NoxAutomationObject, public OrbexDocument {
    NOX_CLASS(NoxAutoDocument, NoxAutomationObject, OrbexDocument);

    static constexpr NoxMethod kGetSelection{1, "get_Selection"};

    NoxAutoDocument() : NoxAutomationObject(OrbexDocument::ClassName(), 1) {}

    HRESULT get_Selection(OrbexSelection_var& selection) override {
        return Call<OrbexDocument>(kGetSelection, {}, [&](OrbexDocument&) {
            if (!_selection) {
                _selection = NoxNew<NoxAutoSelection>(*this);
            }
            selection = _selection;
            return S_OK;
        });
    }

private:
    NoxHandle<NoxAutoSelection> _selection;
};

} // namespace

NOX_BIND_DATA_EXTENSION(OrbexDocument, NoxAutoDocument, "NoxDocument");
NOX_BIND(OrbexSelection, NoxAutoSelection);
NOX_REGISTER_TYPE(OrbexDocument);
NOX_REGISTER_TYPE(OrbexSelection);
