#include "ModelObject.h"

#include "Nox3DBagRep.h"
#include "NoxDocument.h"
#include "NoxPathElement.h"
#include "NoxWeak.h"

#include <algorithm>
#include <utility>

namespace orbex {

struct ModelObject::Details {
    std::vector<Attribute> attributes;
    std::vector<std::string> sets;
    NoxWeak<NoxDocument> document;
};

ModelObject::ModelObject(std::initializer_list<NoxVisGeomType> geometries) : NoxVisProperties(geometries) {}

ModelObject::~ModelObject() {
    for (const NoxHandle<ModelObject>& child : _children) {
        child->_father = nullptr;
    }
}

void ModelObject::AddChild(NoxHandle<ModelObject> child) {
    child->_father = this;
    _children.push_back(std::move(child));
}

std::span<const Attribute> ModelObject::GetAttributes() const {
    return _details ? _details->attributes : std::span<const Attribute>();
}

void ModelObject::AddAttribute(Attribute attribute) {
    EditDetails().attributes.push_back(std::move(attribute));
}

std::span<const std::string> ModelObject::GetSets() const {
    return _details ? _details->sets : std::span<const std::string>();
}

void ModelObject::AddToSet(std::string name) {
    EditDetails().sets.push_back(std::move(name));
}

CORBAAny ModelObject::GetPropertyValue(std::string_view name) {
    const Attribute* const text = FindText(name);
    return text ? CORBAAny(NoxUnicodeString(std::get<std::string>(text->value))) : CORBAAny();
}

void ModelObject::RemoveProperty(std::string_view name) {
    if (const Attribute* const text = FindText(name)) {
        std::vector<Attribute>& attributes = _details->attributes;
        attributes.erase(attributes.begin() + (text - attributes.data()));
    }
}

void ModelObject::SetDocument(NoxDocument& document) {
    EditDetails().document = &document;
}

NoxDocument* ModelObject::GetDocument() {
    if (_father) {
        return _father->GetDocument();
    }
    return _details && !IsNull() ? _details->document.get() : nullptr;
}

NoxHandle<NoxPathElement> ModelObject::BuildPath(const NoxPathElement&) {
    return GetPath();
}

NoxHandle<NoxPathElement> ModelObject::GetPath() {
    NoxHandle<NoxPathElement> path = _father ? _father->GetPath() : NoxNew<NoxPathElement>();
    path->AddChildElement(this);
    return path;
}

NoxRep* ModelObject::BuildRep() {
    // Most objects are shapes without children, and need no bag.
    if (Nox3DRep* const shape = _children.empty() ? BuildShape(_offset) : nullptr) {
        return shape;
    }
    auto* const bag = new Nox3DBagRep;
    bag->SetMatrix(NoxMathTransformation(_offset));
    if (Nox3DRep* const shape = BuildShape({})) {
        bag->AddChild(*shape);
    }
    for (const NoxHandle<ModelObject>& child : _children) {
        bag->AddChild(*child->GetIdentifiedRep());
    }
    return bag;
}

Nox3DRep* ModelObject::BuildShape(const NoxMathVector&) const {
    return nullptr;
}

void ModelObject::ChangeComponentState(NoxComponentState state) {
    NoxBaseUnknown::ChangeComponentState(state);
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

const Attribute* ModelObject::FindText(std::string_view name) const {
    const std::span<const Attribute> attributes = GetAttributes();
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() && std::holds_alternative<std::string>(found->value) ? &*found : nullptr;
}

} // namespace orbex
