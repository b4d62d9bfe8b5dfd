#pragma once

#include "Attribute.h"
#include "NoxExtIVisu.h"
#include "NoxIAlias.h"
#include "NoxIBuildPath.h"
#include "NoxILinkableObject.h"
#include "NoxIModelEvents.h"
#include "NoxINavigateObject.h"
#include "NoxIPathAccess.h"
#include "NoxIProperty.h"
#include "NoxMathTransformation.h"
#include "NoxMathVector.h"
#include "NoxVisProperties.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Nox3DRep;
class NoxSurfacicRep;

namespace orbex {

/// An object of a sample document. It answers what every service of the library asks of an ordinary object; a kind
/// adds a shape or further interfaces, and has a row in the table of ObjectKinds.cpp.
///
/// A model may hold a million, so the interfaces are bases without fields, not extensions, and what few objects have
/// is kept aside. Size and children are given before the object is first drawn; after that only MoveTo places it.
class NOX_API ModelObject : public NoxIAlias,
                            public NoxINavigateObject,
                            public NoxIProperty,
                            public NoxILinkableObject,
                            public NoxIBuildPath,
                            public NoxIPathAccess,
                            public NoxModelEvents,
                            public NoxVisProperties,
                            public NoxExtIVisu,
                            public NoxI3DGeoVisu {
    NOX_CLASS(ModelObject, NoxBaseUnknown, NoxIAlias, NoxINavigateObject, NoxIProperty, NoxILinkableObject,
              NoxIBuildPath, NoxIPathAccess, NoxModelEvents, NoxVisProperties, NoxExtIVisu, NoxI3DGeoVisu);

    /// No object has more ancestors, which is what makes it safe to recurse on a model.
    static constexpr int kMaxDepth = 500;
    static constexpr NoxMathVector kDefaultSize{10, 10, 10};

    /// Null for an unknown kind.
    static NoxHandle<ModelObject> Create(std::string_view kind);
    ~ModelObject() override;

    /// The word that begins its line in a file: a static text, the same for every object of its kind.
    std::string_view GetKind() const { return *_kind; }

    /// The localized name of a knowledge type that it has in place of its kind's; most often empty.
    std::string_view GetTypeName() const;
    void SetTypeName(std::string name);

    /// Null for a root, and once the father is gone.
    ModelObject* GetFather() const { return _father; }
    std::span<const NoxHandle<ModelObject>> GetChildObjects() const { return _children; }
    void AddChild(NoxHandle<ModelObject> child);
    /// The same for a father that may be drawn already, and shown in trees. False for a shape without children,
    /// which has no room.
    bool InsertChild(const NoxHandle<ModelObject>& child);
    /// `order` holds the present children, each once. The trees that show the object show the new order.
    void SetChildOrder(std::vector<NoxHandle<ModelObject>> order);

    /// Which objects a file may nest. The father of a root is null, and a root must be what the user can activate.
    virtual bool FitsUnder(const ModelObject* father) const { return father != nullptr; }
    virtual bool CanHold(const ModelObject& /*child*/) const { return true; }
    /// Both of them: whether a file may hold it under that father, or as its root.
    bool FitsIn(const ModelObject* father) const { return FitsUnder(father) && (!father || father->CanHold(*this)); }

    /// Its centre, from its father's, in millimetres.
    const NoxMathVector& GetOffset() const { return _offset; }
    void SetOffset(const NoxMathVector& offset) { _offset = offset; }
    /// How it is turned about its centre: by as many degrees as the vector is long, about that vector.
    NoxMathVector GetTurn() const;
    void SetTurn(const NoxMathVector& turn);
    const NoxMathVector& GetSize() const { return _size; }
    void SetSize(const NoxMathVector& size) { _size = size; }

    /// What turns its coordinates into its father's; into those of an ancestor, or with null of the model.
    NoxMathTransformation GetLocalPlacement() const;
    NoxMathTransformation GetPlacementIn(const ModelObject* ancestor) const;

    /// Gives it a rigid local placement, and shows it there.
    void MoveTo(const NoxMathTransformation& placement);

    /// In the order given.
    std::span<const Attribute> GetAttributes() const;
    void AddAttribute(Attribute attribute);
    /// The first attribute of that name; null when it has none.
    const Attribute* FindAttribute(std::string_view name) const;
    /// Gives the attribute of that name a new value of its own type: false when it has none, or of another type.
    bool SetAttributeValue(std::string_view name, const Attribute::Value& value);

    /// The topological cells of its shape: its faces, edges and vertices, which the topology service lists. Most
    /// objects have none.
    std::span<const NoxBaseUnknown_var> GetCells() const;
    void SetCells(std::vector<NoxBaseUnknown_var> cells);

    /// The names of the selection sets that hold it.
    std::span<const std::string> GetSets() const;
    void AddToSet(std::string name);

    /// The comment lines of a file, as they were written: those above the object's line, and, for a root, those after
    /// the last object.
    enum class CommentPlace { Above, AtEnd };
    std::span<const std::string> GetComments(CommentPlace place) const;
    void AddComment(CommentPlace place, std::string line);

    /// For the root; the others ask it.
    void SetDocument(NoxDocument& document);

    using NoxVisProperties::AddGeometry;

    void SetAlias(const NoxUnicodeString& alias) override { _name = alias; }
    NoxUnicodeString GetAlias() override { return _name; }
    const NoxUnicodeString* FindAliasInPlace() override { return &_name; }

    std::vector<NoxBaseUnknown_var> GetChildren() override { return {_children.begin(), _children.end()}; }
    int CountChildrenInPlace() override { return static_cast<int>(_children.size()); }
    NoxBaseUnknown* GetChildInPlace(int index) override {
        return index >= 0 && index < std::ssize(_children) ? _children[index].get() : nullptr;
    }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {_name}; }
    void PrefetchChildInPlace(int index) override;
    NoxINavigateObject* GetChildNavigationInPlace(int index) override;

    /// The properties are the attributes that hold a text.
    /// The named values are the text and whole-number attributes; a whole number reads as unsigned, a negative one not.
    bool HasProperty(std::string_view name) override { return FindProperty(name) != nullptr; }
    CORBAAny GetPropertyValue(std::string_view name) override;
    void RemoveProperty(std::string_view name) override;

    NoxDocument* GetDocument() override;
    NoxHandle<NoxPathElement> BuildPath(const NoxPathElement& context) override;
    NoxHandle<NoxPathElement> GetPath() override;

    NoxRep* BuildRep() final;
    bool ModifyRep(const NoxNotification& notification) override;

    /// Reaches the descendants too.
    void ChangeComponentState(NoxComponentState state) override;

protected:
    explicit ModelObject(std::initializer_list<NoxVisGeomType> geometries);

    /// A new representation of the object without its children, for PlaceShape to place. By default there is none.
    virtual Nox3DRep* BuildShape() const { return nullptr; }
    virtual void PlaceShape(NoxRep& /*shape*/, const NoxMathTransformation& /*placement*/) const {}

    /// The nearest ancestor that is a site; null when there is none. Only the bags of sites have a matrix, and all else
    /// is drawn in the coordinates of its site: that is how the library expects to find it, when it measures it.
    const ModelObject* GetSite() const;

    NoxModelEvents* GetEventFather() override { return _father; }

    /// Its cells are drawn as sub-elements of its body, so that a selected face or edge is highlighted.
    int GetSubElementIndex(NoxBaseUnknown& element) override;
    NoxRep* GetSubElementRep(NoxBaseUnknown& element) override;

private:
    struct Details;

    void PlaceRep(NoxRep& rep) const;
    /// Its shape when that is a body: its representation, or the first in its bag.
    NoxSurfacicRep* FindBody();
    /// Adds its ancestors and itself to the path, from the root down.
    void AppendPath(NoxPathElement& path);
    void FollowMove();
    Details& EditDetails();
    const Attribute* FindProperty(std::string_view name) const;

    static constexpr std::string_view kNoKind = "";
    /// Its kind's row holds the text, so that a search, which asks every object, measures none.
    const std::string_view* _kind = &kNoKind;
    NoxUnicodeString _name;
    ModelObject* _father = nullptr;
    std::vector<NoxHandle<ModelObject>> _children;
    NoxMathVector _offset;
    NoxMathVector _size = kDefaultSize;
    std::unique_ptr<Details> _details;
};

} // namespace orbex
