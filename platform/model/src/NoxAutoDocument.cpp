#include "NoxAutomationObject.h"
#include "NoxCallbackManager.h"
#include "NoxRegistration.h"
#include "NoxWeak.h"
#include "OrbexDocument.h"

#include <array>

namespace {

/// Lives as long as a script or its selection holds it, and never keeps the selection alive.
class NoxAutoVisPropertySet final : public NoxAutomationObject, public OrbexVisPropertySet {
    NOX_CLASS(NoxAutoVisPropertySet, NoxAutomationObject, OrbexVisPropertySet);

    explicit NoxAutoVisPropertySet(OrbexSelection& selection)
        : NoxAutomationObject(OrbexVisPropertySet::ClassName(), 0), _selection(&selection) {}

    HRESULT get_Parent(OrbexBase_var& parent) override {
        parent = _selection.get();
        return parent ? S_OK : E_FAIL;
    }

private:
    NoxWeak<OrbexSelection> _selection;
};

/// Lives as long as a script or its document holds it, and never keeps the document alive.
class NoxAutoSelection final : public NoxAutomationObject, public OrbexSelection {
    NOX_CLASS(NoxAutoSelection, NoxAutomationObject, OrbexSelection);

    static constexpr NoxMethod kGetVisProperties{1, "get_VisProperties"};

    explicit NoxAutoSelection(OrbexDocument& document)
        : NoxAutomationObject(OrbexSelection::ClassName(), 1), _document(&document) {}

    HRESULT get_Parent(OrbexBase_var& parent) override {
        parent = _document.get();
        return parent ? S_OK : E_FAIL;
    }

    HRESULT get_VisProperties(OrbexVisPropertySet_var& properties) override {
        return Call<OrbexSelection>(kGetVisProperties, {}, [&](OrbexSelection&) {
            if (!_properties) {
                _properties = NoxNew<NoxAutoVisPropertySet>(*this);
            }
            properties = _properties;
            return S_OK;
        });
    }

private:
    NoxWeak<OrbexDocument> _document;
    NoxHandle<NoxAutoVisPropertySet> _properties;
};

/// A document as scripts see it.
class NoxAutoDocument final : public NoxAutomationObject, public OrbexDocument {
    NOX_CLASS(NoxAutoDocument, NoxAutomationObject, OrbexDocument);

    static constexpr NoxMethod kGetSelection{1, "get_Selection"};
    static constexpr NoxMethod kPutHiddenSpaceView{2, "put_HiddenSpaceView"};

    NoxAutoDocument() : NoxAutomationObject(OrbexDocument::ClassName(), 2) {}

    HRESULT put_HiddenSpaceView(VARIANT_BOOL hidden) override {
        return Call<OrbexDocument>(kPutHiddenSpaceView, std::array{ToLog(hidden)}, [&](OrbexDocument&) {
            NoxPublish(*GetImpl(), hidden != kVariantFalse ? HIDDEN_SPACE_VIEW_ON : HIDDEN_SPACE_VIEW_OFF);
            return S_OK;
        });
    }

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
NOX_BIND(OrbexVisPropertySet, NoxAutoVisPropertySet);
NOX_REGISTER_TYPE(OrbexDocument);
NOX_REGISTER_TYPE(OrbexSelection);
NOX_REGISTER_TYPE(OrbexVisPropertySet);
