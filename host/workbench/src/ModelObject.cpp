/*
 * Implements the tree of model objects: children, placement, attributes, paths and graphic
 * representation. A father holds handles to its children, and they point back to it, which lets
 * placement, document and path be worked out by climbing. Rare data sits in Details, made on the
 * first write. BuildRep creates the representation and PlaceRep positions it; after MoveTo, a
 * notification leads through ModifyRep to FollowMove, which places the existing representations
 * again. Objects that are sites carry their placement as a matrix on their bag, and others place
 * their own shape directly.
 */
#include "ModelObject.h"

#include "Nox3DBagRep.h"
#include "NoxDocument.h"
#include "NoxInPlaceSite.h"
#include "NoxModelNotifications.h"
#include "NoxNavigController.h"
#include "NoxPathElement.h"
#include "NoxSurfacicRep.h"
#include "NoxWeak.h"
#include "Topology.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbex {

namespace {

// Tells ModifyRep that just the placement changed, so that it can reposition the representation.
class ModelObjectMoved final : public NoxModelEntityNotification {
    NOX_CLASS(ModelObjectMoved, NoxModelEntityNotification);
    using NoxModelEntityNotification::NoxModelEntityNotification;
};

bool IsSite(const ModelObject& object) {
    return NoxCast<NoxInPlace3DSite>(&object) != nullptr;
}

/// Drops the noise of the arithmetic, which a saved file would show.
NoxMathVector Tidy(NoxMathVector vector) {
    constexpr double kPrecision = 1e9;
    for (int i = 0; i < 3; ++i) {
        // Rounds to nine decimals: 12.3000000004 becomes 12.3. A tiny negative such as -1e-12
        // rounds to -0.0, which adding 0.0 turns into plain 0.
        vector[i] = std::round(vector[i] * kPrecision) / kPrecision + 0.0;
    }
    return vector;
}

/// Has the trees that show the object list its children again. A tree that follows another structure, such as the
/// alternatives of a selection, has not changed.
void RefreshTreesOf(ModelObject& father) {
    for (const NoxNavigController* const controller : NoxNavigController::GetControllers()) {
        if (!controller->GetNavigationInterface() && !controller->GetAssociatedElements(&father).IsEmpty()) {
            controller->GetContainer()->Refresh();
        }
    }
}

} // namespace

// The data that many objects lack. Getters answer with empty values while there is none, and
// writers go through EditDetails.
struct ModelObject::Details {
    NoxMathVector turn;
    std::vector<Attribute> attributes;
    std::vector<std::string> sets;
    std::vector<NoxBaseUnknown_var> cells;
    // One list for each CommentPlace, whose value is the index.
    std::vector<std::string> comments[2];
    std::string typeName;
    // Weak, so that the model does not keep its document alive. GetDocument reads the one of the
    // root.
    NoxWeak<NoxDocument> document;
};

ModelObject::ModelObject(std::initializer_list<NoxVisGeomType> geometries) : NoxVisProperties(geometries) {}

ModelObject::~ModelObject() {
    for (const NoxHandle<ModelObject>& child : _children) {
        // Other handles may keep a child alive after its father, and its pointer back must not
        // dangle then.
        child->_father = nullptr;
    }
}

void ModelObject::PrefetchChildInPlace(int index) {
    // The lines of a solid, the largest kind that a model holds by the million, from wherever its block starts.
    constexpr std::size_t kCacheLine = 64;
    constexpr std::size_t kObjectLines = 6;
    if (index >= 0 && index < std::ssize(_children)) {
        const auto* const start = reinterpret_cast<const char*>(_children[index].get());
        for (std::size_t line = 0; line < kObjectLines; ++line) {
            // A prefetch is a hint that does not fault, so the 6 * 64 = 384 bytes may reach past
            // the end of a smaller object.
            __builtin_prefetch(start + line * kCacheLine);
        }
    }
}

NoxINavigateObject* ModelObject::GetChildNavigationInPlace(int index) {
    // Each kind of the model inherits its navigation, which comes before what an extension bound to ModelObject gives
    // (those of interfaces derived from it included), and no kind below ModelObject is bound an extension of this very
    // interface or a maker of it: a query of a child gives the child itself unless the child has a late type, whose
    // bindings come first. Such a binding or maker, or a kind that answers queries its own way, would end this.
    if (index < 0 || index >= std::ssize(_children)) {
        return nullptr;
    }
    ModelObject* const child = _children[index].get();
    return child->GetLateType() ? nullptr : child;
}

std::span<const NoxBaseUnknown_var> ModelObject::GetCells() const {
    return _details ? std::span<const NoxBaseUnknown_var>(_details->cells) : std::span<const NoxBaseUnknown_var>();
}

void ModelObject::SetCells(std::vector<NoxBaseUnknown_var> cells) {
    EditDetails().cells = std::move(cells);
}

std::string_view ModelObject::GetTypeName() const {
    return _details ? _details->typeName : std::string_view();
}

void ModelObject::SetTypeName(std::string name) {
    EditDetails().typeName = std::move(name);
}

// Adds a child to an object whose representation is a bag. Otherwise it gives false and changes
// nothing, as for a lone shape that BuildRep left without a bag.
bool ModelObject::InsertChild(const NoxHandle<ModelObject>& child) {
    auto* const bag = dynamic_cast<Nox3DBagRep*>(GetIdentifiedRep());
    if (!bag) {
        return false;
    }
    // The child needs its father before its representation is built, because PlaceRep climbs
    // through the fathers.
    AddChild(child);
    bag->AddChild(*child->GetIdentifiedRep());
    RefreshTreesOf(*this);
    return true;
}

// The order must hold exactly the present children: fathers and representations are not updated
// here.
void ModelObject::SetChildOrder(std::vector<NoxHandle<ModelObject>> order) {
    _children = std::move(order);
    RefreshTreesOf(*this);
}

void ModelObject::AddChild(NoxHandle<ModelObject> child) {
    child->_father = this;
    _children.push_back(std::move(child));
}

NoxMathVector ModelObject::GetTurn() const {
    return _details ? _details->turn : NoxMathVector();
}

void ModelObject::SetTurn(const NoxMathVector& turn) {
    // Comparing first spares an unturned object its Details when the new turn is zero too.
    if (turn != GetTurn()) {
        EditDetails().turn = turn;
    }
}

// The turn is a vector along the axis, as long as the angle in degrees: (0, 0, 90) is a quarter
// turn about z. The rotation applies first, about the object's origin, and the offset after it.
NoxMathTransformation ModelObject::GetLocalPlacement() const {
    const NoxMathVector turn = GetTurn();
    // A zero vector has no direction to build an axis from.
    if (turn.IsZero()) {
        return NoxMathTransformation(_offset);
    }
    const double angle = std::hypot(turn.x, turn.y, turn.z) * NoxDegreeToRadian;
    return NoxMathTransformation(_offset) * NoxMathTransformation(angle, NoxMathLine(NoxMathO, NoxMathDirection(turn)));
}

// Multiplies the placements from this object up to, but without, the ancestor; null takes in the
// root as well. With offsets of 10 for the father and 1 for the child along x, the child is at 1
// in its father and at 11 for null.
NoxMathTransformation ModelObject::GetPlacementIn(const ModelObject* ancestor) const {
    NoxMathTransformation placement;
    for (const ModelObject* level = this; level && level != ancestor; level = level->_father) {
        placement = level->GetLocalPlacement() * placement;
    }
    return placement;
}

// Takes a placement relative to the father and splits it into turn and offset, the reverse of
// GetLocalPlacement.
void ModelObject::MoveTo(const NoxMathTransformation& placement) {
    const auto rotation = NoxMathTransformation(placement.GetMatrix(), NoxMathVector()).IsRotation();
    SetTurn(rotation ? Tidy(rotation->angle * NoxRadianToDegree * rotation->line.GetDirection()) : NoxMathVector());
    SetOffset(Tidy(placement.GetVector()));
    ModelObjectMoved moved(this);
    // Turn and offset must be set by now, since those who answer the notification read them.
    Dispatch(moved);
}

// The search starts at the father, so a site gets the next site above it, not itself. Null means
// that there is none.
const ModelObject* ModelObject::GetSite() const {
    const ModelObject* site = _father;
    while (site && !IsSite(*site)) {
        site = site->_father;
    }
    return site;
}

std::span<const Attribute> ModelObject::GetAttributes() const {
    return _details ? _details->attributes : std::span<const Attribute>();
}

void ModelObject::AddAttribute(Attribute attribute) {
    EditDetails().attributes.push_back(std::move(attribute));
}

const Attribute* ModelObject::FindAttribute(std::string_view name) const {
    const std::span<const Attribute> attributes = GetAttributes();
    // Nothing prevents two attributes of one name; the first is the one found.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? &*found : nullptr;
}

bool ModelObject::SetAttributeValue(std::string_view name, const Attribute::Value& value) {
    const Attribute* const found = FindAttribute(name);
    // A value may change but not its type: a text for an attribute that holds an int is refused.
    if (!found || found->value.index() != value.index()) {
        return false;
    }
    // The found pointer is const, so its distance from the start serves as index into the writable
    // list. Finding an attribute implies that Details exist.
    _details->attributes[found - _details->attributes.data()].value = value;
    return true;
}

std::span<const std::string> ModelObject::GetSets() const {
    return _details ? _details->sets : std::span<const std::string>();
}

void ModelObject::AddToSet(std::string name) {
    EditDetails().sets.push_back(std::move(name));
}

CORBAAny ModelObject::GetPropertyValue(std::string_view name) {
    const Attribute* const found = FindProperty(name);
    if (!found) {
        return {};
    }
    if (const int* const number = std::get_if<int>(&found->value)) {
        // The number is handed out unsigned, so a negative one gives an empty value instead of
        // wrapping round.
        return *number >= 0 ? CORBAAny(static_cast<std::uint32_t>(*number)) : CORBAAny();
    }
    return CORBAAny(NoxUnicodeString(std::get<std::string>(found->value)));
}

void ModelObject::RemoveProperty(std::string_view name) {
    if (const Attribute* const found = FindProperty(name)) {
        std::vector<Attribute>& attributes = _details->attributes;
        attributes.erase(attributes.begin() + (found - attributes.data()));
    }
}

std::span<const std::string> ModelObject::GetComments(CommentPlace place) const {
    return _details ? _details->comments[static_cast<int>(place)] : std::span<const std::string>();
}

void ModelObject::AddComment(CommentPlace place, std::string line) {
    EditDetails().comments[static_cast<int>(place)].push_back(std::move(line));
}

void ModelObject::SetDocument(NoxDocument& document) {
    EditDetails().document = &document;
}

NoxDocument* ModelObject::GetDocument() {
    if (_father) {
        return _father->GetDocument();
    }
    // Only the root's own document counts, and none is given once the root is null.
    return _details && !IsNull() ? _details->document.get() : nullptr;
}

NoxHandle<NoxPathElement> ModelObject::BuildPath(const NoxPathElement&) {
    return GetPath();
}

NoxHandle<NoxPathElement> ModelObject::GetPath() {
    // One path for all of them: a search may ask this of every object.
    auto path = NoxNew<NoxPathElement>();
    AppendPath(*path);
    return path;
}

void ModelObject::AppendPath(NoxPathElement& path) {
    if (_father) {
        // The father goes first, which makes the path run from the root down to this object.
        _father->AppendPath(path);
    }
    path.AddChildElement(this);
}

NoxRep* ModelObject::BuildRep() {
    // Most objects are shapes without children, and need no bag.
    Nox3DRep* rep = BuildShape();
    if (!rep || !_children.empty()) {
        auto* const bag = new Nox3DBagRep;
        if (rep) {
            // The object's own shape must be the first in the bag: PlaceRep and FindBody look for
            // it at the front.
            bag->AddChild(*rep);
        }
        for (const NoxHandle<ModelObject>& child : _children) {
            bag->AddChild(*child->GetIdentifiedRep());
        }
        rep = bag;
    }
    PlaceRep(*rep);
    return rep;
}

bool ModelObject::ModifyRep(const NoxNotification& notification) {
    const bool moved = NoxCast<ModelObjectMoved>(&notification) != nullptr;
    if (moved) {
        FollowMove();
    }
    return moved;
}

// Places the object relative to its nearest site above. A site puts this on its bag, which carries
// everything inside; any other bag gets no matrix, as the children's placements already include
// this object's.
void ModelObject::PlaceRep(NoxRep& rep) const {
    const NoxMathTransformation placement = GetPlacementIn(GetSite());
    auto* const bag = NoxCast<Nox3DBagRep>(&rep);
    if (!bag) {
        PlaceShape(rep, placement);
    } else if (IsSite(*this)) {
        bag->SetMatrix(placement);
    } else if (bag->GetChildCount() > std::ssize(_children)) {
        PlaceShape(*bag->GetChildren().front(), placement);
    }
}

NoxSurfacicRep* ModelObject::FindBody() {
    NoxRep* const rep = GiveRep();
    if (auto* const bag = NoxCast<Nox3DBagRep>(rep); bag && bag->GetChildCount() > std::ssize(_children)) {
        return NoxCast<NoxSurfacicRep>(bag->GetChildren().front());
    }
    return NoxCast<NoxSurfacicRep>(rep);
}

int ModelObject::GetSubElementIndex(NoxBaseUnknown& element) {
    const NoxSurfacicRep* const body = FindBody();
    const std::optional<int> number = body ? FindCellSubElement(*this, element, body->GetGeometry()) : std::nullopt;
    return number ? *number : NoxExtIVisu::GetSubElementIndex(element);
}

NoxRep* ModelObject::GetSubElementRep(NoxBaseUnknown& element) {
    NoxSurfacicRep* const body = FindBody();
    if (body && FindCellSubElement(*this, element, body->GetGeometry())) {
        // Null when the body is the object's whole representation; a body inside a bag has to be
        // named.
        return body == GiveRep() ? nullptr : body;
    }
    return NoxExtIVisu::GetSubElementRep(element);
}

void ModelObject::FollowMove() {
    if (NoxRep* const rep = GiveRep()) {
        PlaceRep(*rep);
    }
    // The matrix of a site takes its children along. Below any other object, each child's
    // placement includes the one that changed and has to be worked out again.
    if (!IsSite(*this)) {
        for (const NoxHandle<ModelObject>& child : _children) {
            child->FollowMove();
        }
    }
}

void ModelObject::ChangeComponentState(NoxComponentState state) {
    NoxBaseUnknown::ChangeComponentState(state);
    // The whole subtree shares the state, so children follow their father into it and back.
    for (const NoxHandle<ModelObject>& child : _children) {
        child->ChangeComponentState(state);
    }
}

ModelObject::Details& ModelObject::EditDetails() {
    if (!_details) {
        _details = std::make_unique<Details>();
    }
    return *_details;
}

// Attributes that count as properties are those holding a text or an int. GetPropertyValue relies
// on this when it takes whatever is no int as a text.
const Attribute* ModelObject::FindProperty(std::string_view name) const {
    const Attribute* const found = FindAttribute(name);
    const bool named =
        found && (std::holds_alternative<std::string>(found->value) || std::holds_alternative<int>(found->value));
    return named ? found : nullptr;
}

} // namespace orbex
