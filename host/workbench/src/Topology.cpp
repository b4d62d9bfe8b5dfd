#include "Topology.h"

#include "NoxIAlias.h"
#include "NoxIPathAccess.h"
#include "NoxPathElement.h"
#include "NoxSurfacicRep.h"
#include "NoxTypeCriteriaForTopology.h"
#include "NoxWeak.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbex {
namespace {

/// The class of the objects whose cells are listed with those of the objects below them.
constexpr std::string_view kPartClass = "MechanicalPart";

/// A face, an edge or a vertex of one object's shape. The object holds its cells, and a cell knows it weakly, and
/// where among those of its kind it comes, from 0.
class Cell : public NoxIAlias, public NoxIPathAccess {
    NOX_CLASS(Cell, NoxBaseUnknown, NoxIAlias, NoxIPathAccess);

    Cell(ModelObject& owner, NoxUnicodeString name, NoxSubElementGroup group, int index)
        : _owner(&owner), _name(std::move(name)), _group(group), _index(index) {}

    const ModelObject* GetOwner() const { return _owner.get(); }
    NoxSubElementGroup GetGroup() const { return _group; }
    int GetIndex() const { return _index; }

    void SetAlias(const NoxUnicodeString& alias) override { _name = alias; }
    NoxUnicodeString GetAlias() override { return _name; }

    /// The path of its object, and itself below it; null once the object is gone.
    NoxHandle<NoxPathElement> GetPath() override {
        ModelObject* const owner = _owner.get();
        NoxHandle<NoxPathElement> path = owner ? owner->GetPath() : nullptr;
        if (path) {
            path->AddChildElement(this);
        }
        return path;
    }

private:
    NoxWeak<ModelObject> _owner;
    NoxUnicodeString _name;
    NoxSubElementGroup _group;
    int _index;
};

// The classes by which a search tells the kinds of cells apart. The border and wire kinds are kinds of the plain ones.

class NoxRSurImpl final : public Cell {
    NOX_CLASS(NoxRSurImpl, Cell);
    using Cell::Cell;
};

class NoxREdgeImpl : public Cell {
    NOX_CLASS(NoxREdgeImpl, Cell);
    using Cell::Cell;
};

class NoxBorderREdgeImpl final : public NoxREdgeImpl {
    NOX_CLASS(NoxBorderREdgeImpl, NoxREdgeImpl);
    using NoxREdgeImpl::NoxREdgeImpl;
};

class NoxWireREdgeImpl final : public NoxREdgeImpl {
    NOX_CLASS(NoxWireREdgeImpl, NoxREdgeImpl);
    using NoxREdgeImpl::NoxREdgeImpl;
};

class NoxFVertexImpl : public Cell {
    NOX_CLASS(NoxFVertexImpl, Cell);
    using Cell::Cell;
};

class NoxBorderFVertexImpl final : public NoxFVertexImpl {
    NOX_CLASS(NoxBorderFVertexImpl, NoxFVertexImpl);
    using NoxFVertexImpl::NoxFVertexImpl;
};

class NoxWireFVertexImpl final : public NoxFVertexImpl {
    NOX_CLASS(NoxWireFVertexImpl, NoxFVertexImpl);
    using NoxFVertexImpl::NoxFVertexImpl;
};

using MakeCell = NoxBaseUnknown_var (*)(ModelObject& owner, const NoxUnicodeString& name, NoxSubElementGroup group,
                                        int index);

/// How many cells of each kind a shape has, and of which classes; and which faces and edges of its body they are, when
/// they are not the first ones in order.
struct Shape {
    const char* kind;
    int faces;
    int edges;
    int vertices;
    MakeCell makeEdge;
    MakeCell makeVertex;
    std::span<const int> bodyFaces = {};
    std::span<const int> bodyEdges = {};
};

template <class Kind>
NoxBaseUnknown_var Make(ModelObject& owner, const NoxUnicodeString& name, NoxSubElementGroup group, int index) {
    return NoxNew<Kind>(owner, name, group, index);
}

// A plane is drawn as a flat box: its face is the box's face towards +Z, within the four edges of that face.
constexpr int kPlaneFaces[] = {5};
constexpr int kPlaneEdges[] = {1, 3, 6, 7};

constexpr std::array kShapes{
    Shape{"Box", 6, 12, 8, Make<NoxREdgeImpl>, Make<NoxFVertexImpl>},
    Shape{"Plane", 1, 4, 4, Make<NoxBorderREdgeImpl>, Make<NoxBorderFVertexImpl>, kPlaneFaces, kPlaneEdges},
    Shape{"Line", 0, 1, 2, Make<NoxWireREdgeImpl>, Make<NoxWireFVertexImpl>},
};

void AddCells(ModelObject& owner, const char* name, int count, MakeCell make, NoxSubElementGroup group,
              std::vector<NoxBaseUnknown_var>& cells) {
    for (int index = 0; index < count; ++index) {
        const NoxUnicodeString number(std::to_string(index + 1));
        cells.push_back(make(owner, NoxUnicodeString(name) + "." + number, group, index));
    }
}

/// The class that the cells of a kind are kinds of; null for a kind that is none.
const char* CellClassOf(std::string_view type) {
    if (type == NoxTypeCriteriaForTopology::kFace) {
        return NoxRSurImpl::ClassName();
    }
    if (type == NoxTypeCriteriaForTopology::kEdge) {
        return NoxREdgeImpl::ClassName();
    }
    if (type == NoxTypeCriteriaForTopology::kPoint) {
        return NoxFVertexImpl::ClassName();
    }
    return type.empty() || type == NoxSearchCriteria::kAnyTopologyType ? Cell::ClassName() : nullptr;
}

/// Whether objects are of a class, asked once for each class that a listing meets: a part holds many objects, of few
/// classes. It lasts for one listing, as classes may gain supertypes in between.
class KindTest {
public:
    explicit KindTest(std::string_view className) : _className(className) {}

    bool operator()(const NoxBaseUnknown& object) {
        const Kind kind{object.GetClassMetaObject(), object.GetMetaObject()};
        // Most objects are of the class of the one before.
        if (_last && _last->first == kind) {
            return _last->second;
        }
        const auto [known, isNew] = _answers.try_emplace(kind);
        if (isNew) {
            known->second = object.IsAKindOf(_className);
        }
        _last = &*known;
        return known->second;
    }

private:
    using Kind = std::pair<const NoxMetaClass*, const NoxMetaClass*>;

    std::string_view _className;
    std::map<Kind, bool> _answers;
    const std::pair<const Kind, bool>* _last = nullptr;
};

void ListCells(const ModelObject& object, KindTest& isOfCellClass, NoxListValNoxBaseUnknown_var& cells) {
    for (const NoxBaseUnknown_var& cell : object.GetCells()) {
        if (isOfCellClass(*cell)) {
            cells.Append(cell);
        }
    }
}

/// Its own cells and those below it, but not those of another part, which are that part's.
void ListPartCells(const ModelObject& part, KindTest& isOfCellClass, NoxListValNoxBaseUnknown_var& cells) {
    KindTest isPart(kPartClass);
    std::vector<const ModelObject*> pending{&part};
    while (!pending.empty()) {
        const ModelObject* const object = pending.back();
        pending.pop_back();
        ListCells(*object, isOfCellClass, cells);
        const auto children = object->GetChildObjects();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // Most children are shapes without cells or children, which give nothing, whether parts or not.
            const bool givesNothing = (*child)->GetCells().empty() && (*child)->GetChildObjects().empty();
            if (!givesNothing && !isPart(**child)) {
                pending.push_back(child->get());
            }
        }
    }
}

NoxTypeClass* NewType(NoxListValNoxBaseUnknown_var& owned, NoxString alias, NoxUnicodeString name) {
    const auto type = NoxNew<NoxTypeClass>(std::move(alias), std::move(name));
    owned.Append(type);
    return type.get();
}

} // namespace

bool GiveCells(ModelObject& object) {
    const auto shape = std::ranges::find(kShapes, object.GetKind(), &Shape::kind);
    if (shape == kShapes.end()) {
        return false;
    }
    using Group = NoxSubElementGroup;
    std::vector<NoxBaseUnknown_var> cells;
    AddCells(object, "Face", shape->faces, Make<NoxRSurImpl>, Group::Faces, cells);
    AddCells(object, "Edge", shape->edges, shape->makeEdge, Group::Edges, cells);
    AddCells(object, "Vertex", shape->vertices, shape->makeVertex, Group::Vertices, cells);
    object.SetCells(std::move(cells));
    return true;
}

std::optional<int> FindCellSubElement(const ModelObject& object, NoxBaseUnknown& element,
                                      const NoxSurfaceGeometry& body) {
    const auto* const cell = NoxCast<Cell>(&element);
    const auto shape = std::ranges::find(kShapes, object.GetKind(), &Shape::kind);
    if (!cell || cell->GetOwner() != &object || shape == kShapes.end()) {
        return std::nullopt;
    }
    const std::span<const int> listed = cell->GetGroup() == NoxSubElementGroup::Faces   ? shape->bodyFaces
                                        : cell->GetGroup() == NoxSubElementGroup::Edges ? shape->bodyEdges
                                                                                        : std::span<const int>();
    const int index = listed.empty() ? cell->GetIndex() : listed[static_cast<std::size_t>(cell->GetIndex())];
    if (index >= body.GetCount(cell->GetGroup())) {
        return std::nullopt;
    }
    return body.GetFirst(cell->GetGroup()) + index;
}

HRESULT ShapesTopology::GetTopology(const NoxListValNoxBaseUnknown_var& containers, const NoxString& type,
                                    NoxListValNoxBaseUnknown_var& cells) {
    const char* const cellClass = CellClassOf(type);
    if (!cellClass) {
        return S_OK;
    }
    KindTest isOfCellClass(cellClass);
    for (const NoxBaseUnknown_var& container : containers) {
        const auto* const object = container ? NoxCast<ModelObject>(container->GetImpl()) : nullptr;
        if (object && object->IsAKindOf(kPartClass)) {
            ListPartCells(*object, isOfCellClass, cells);
        } else if (object) {
            ListCells(*object, isOfCellClass, cells);
        }
    }
    return S_OK;
}

ShpTopologySearch::ShpTopologySearch() {
    for (const auto& [alias, name] :
         {std::pair{NoxTypeCriteriaForTopology::kFace, "Face"}, std::pair{NoxTypeCriteriaForTopology::kEdge, "Edge"},
          std::pair{NoxTypeCriteriaForTopology::kPoint, "Vertex"},
          std::pair{NoxSearchCriteria::kAnyTopologyType, "Cell"}}) {
        _types.Append(NewType(_components, alias, name));
    }
}

NoxUnicodeString ShpTopologySearch::GetDisplayedWorkshopName() {
    return use_catalog("NoxSearch", "Topology.Workshop", "Topology");
}

NoxHandle<NoxSearchCriteria> ShpTopologySearch::GetSearchTypeCriteria(const NoxTypeClass* type, Comparison comparison) {
    return type ? NoxNew<NoxTypeCriteriaForTopology>(type->GetAliasName(), type->GetTypeName(), comparison) : nullptr;
}

ShpQ7ModelSearch::ShpQ7ModelSearch() {
    // The kinds that have no knowledge type, which no other type query reaches, and the sketches.
    for (const char* const implementation : {"ModelGroup", "ModelSketch"}) {
        _types.Append(NewType(_components, implementation, implementation));
    }
}

NoxUnicodeString ShpQ7ModelSearch::GetDisplayedWorkshopName() {
    return use_catalog("NoxSearch", "Q7Model.Workshop", "Q7Model");
}

NoxHandle<NoxSearchCriteria> ShpQ7ModelSearch::GetSearchTypeCriteria(const NoxTypeClass* type, Comparison comparison) {
    if (!type) {
        return nullptr;
    }
    const NoxListValNoxString classes({type->GetAliasName()});
    return NoxNew<NoxTypeCriteriaForQ7Model>(&classes, NoxString(type->GetTypeName()), comparison);
}

} // namespace orbex
