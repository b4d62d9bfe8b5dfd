#pragma once

#include "ModelObject.h"
#include "NoxIApfTopologySearch.h"
#include "NoxSearchEditor.h"
#include "NoxSurfacicRep.h"

#include <optional>
#include <string>
#include <string_view>

namespace orbex {

/// Gives a shape its cells: a box its 6 faces, 12 edges and 8 vertices, a plane one face within a border of 4 edges
/// and 4 vertices, a line one wire edge between 2 vertices. False for any other kind, which has no topology.
bool GiveCells(ModelObject& object);

/// Which sub-element of the object's body one of its cells is, numbered as a pick numbers them; none for an element
/// that is no cell of the object, or that the body does not draw (its vertices).
std::optional<int> FindCellSubElement(const ModelObject& object, NoxBaseUnknown& element,
                                      const NoxSurfaceGeometry& body);

/// The cells of the modeller of the sample workbench, as a library that owns the modeller serves them: those of each
/// object given, and for a part those of every object in it but in a part of its own.
class ShapesTopology final : public NoxIApfTopologySearch {
    NOX_CLASS(ShapesTopology, NoxBaseUnknown, NoxIApfTopologySearch);

    HRESULT GetTopology(const NoxListValNoxBaseUnknown_var& containers, const NoxString& type,
                        NoxListValNoxBaseUnknown_var& cells) override;
};

/// The search editor "Topology": the cells by their kind, "Topology.Face" or "Topology.VmxFace".
class ShpTopologySearch final : public NoxSearchEditor {
    NOX_CLASS(ShpTopologySearch, NoxSearchEditor);

    ShpTopologySearch();

    NoxUnicodeString GetDisplayedWorkshopName() override;
    NoxUnicodeString GetInternalWorkshopName() override { return "Topology"; }
    const NoxListPtrNoxTypeClass* GetDisplayedTypesList() override { return &_types; }
    using NoxSearchEditor::GetSearchTypeCriteria;
    NoxHandle<NoxSearchCriteria> GetSearchTypeCriteria(const NoxTypeClass* type, Comparison comparison) override;

private:
    NoxListPtrNoxTypeClass _types;
};

/// The search editor "Q7Model": the objects of the kinds that have no knowledge type, and the sketches, by the class
/// that implements them, as an older model knows them: "Q7Model.ModelGroup".
class ShpQ7ModelSearch final : public NoxSearchEditor {
    NOX_CLASS(ShpQ7ModelSearch, NoxSearchEditor);

    ShpQ7ModelSearch();

    NoxUnicodeString GetDisplayedWorkshopName() override;
    NoxUnicodeString GetInternalWorkshopName() override { return "Q7Model"; }
    const NoxListPtrNoxTypeClass* GetDisplayedTypesList() override { return &_types; }
    using NoxSearchEditor::GetSearchTypeCriteria;
    NoxHandle<NoxSearchCriteria> GetSearchTypeCriteria(const NoxTypeClass* type, Comparison comparison) override;

private:
    NoxListPtrNoxTypeClass _types;
};

#define ORBEX_SEARCH_EDITOR_FACTORY_(Editor, FactoryInterface)                                                         \
    NOX_DECLARE_INTERFACE(FactoryInterface);                                                                           \
    class FactoryInterface : public virtual NoxIGenericFactory {                                                       \
        NOX_INTERFACE(FactoryInterface, NoxIGenericFactory);                                                           \
    };                                                                                                                 \
    class Editor##Factory final : public NoxSearchEditorFactory, public FactoryInterface {                             \
        NOX_CLASS(Editor##Factory, NoxSearchEditorFactory, FactoryInterface);                                          \
        bool Support(const NoxString& className) override { return className == Editor::ClassName(); }                 \
        NoxBaseUnknown_var Create(const NoxString& name) override { return NoxNew<Editor>()->FindAdapter(name); }      \
    }

// The factory of the editor class NoxFoo is the interface NoxIFooFactory.
ORBEX_SEARCH_EDITOR_FACTORY_(ShpTopologySearch, NoxITopologySearchFactory);
ORBEX_SEARCH_EDITOR_FACTORY_(ShpQ7ModelSearch, NoxIQ7ModelSearchFactory);

} // namespace orbex
