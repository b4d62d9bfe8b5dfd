#include "ModelObject.h"
#include "Nox3DWireReps.h"
#include "NoxCircle.h"
#include "NoxExtIUIActivate.h"
#include "NoxFrmEditor.h"
#include "NoxGeoAxis.h"
#include "NoxIGraphicProperties.h"
#include "NoxIPlaneForNormalView.h"
#include "NoxIProduct.h"
#include "NoxIProductAttributesAccess.h"
#include "NoxIRootProperties.h"
#include "NoxInPlaceSite.h"
#include "NoxLine.h"
#include "NoxMathConstants.h"
#include "NoxMathTransformation.h"
#include "NoxModelForRep.h"
#include "NoxPackedColor.h"
#include "NoxPlane.h"
#include "NoxPoint.h"
#include "NoxSurfacicRep.h"
#include "ProductTexts.h"
#include "PropertyPages.h"
#include "ShapesSearch.h"
#include "SpatialObject.h"
#include "drawing/Figures.h"

#include "NoxRegistration.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

NOX_DECLARE_INTERFACE(MechanicalPart);

/// The kind of container whose contents a favourite query can search.
class MechanicalPart : public virtual NoxBaseUnknown {
    NOX_INTERFACE(MechanicalPart, NoxBaseUnknown);
};

NOX_REGISTER_TYPE(MechanicalPart);

// The kinds of container inside a part whose contents favourite queries search.
NOX_DECLARE_INTERFACE(PartBody);
NOX_DECLARE_INTERFACE(HybridBody);
NOX_DECLARE_INTERFACE(GeometricalSet);

class PartBody : public virtual NoxBaseUnknown {
    NOX_INTERFACE(PartBody, NoxBaseUnknown);
};

class HybridBody : public virtual NoxBaseUnknown {
    NOX_INTERFACE(HybridBody, NoxBaseUnknown);
};

class GeometricalSet : public virtual NoxBaseUnknown {
    NOX_INTERFACE(GeometricalSet, NoxBaseUnknown);
};

NOX_REGISTER_TYPE(PartBody);
NOX_REGISTER_TYPE(HybridBody);
NOX_REGISTER_TYPE(GeometricalSet);

namespace orbex {
namespace {

class ModelGroup : public SpatialObject {
    NOX_CLASS(ModelGroup, SpatialObject);

    ModelGroup() : SpatialObject({NoxVPMesh, NoxVPEdge}) {}
};

// Groups of the kinds that a part is built of.
#define ORBEX_CONTAINER_KIND_(Class, Kind)                                                                             \
    class Class final : public ModelGroup, public Kind {                                                               \
        NOX_CLASS(Class, ModelGroup, Kind);                                                                            \
    }

ORBEX_CONTAINER_KIND_(ModelBody, PartBody);
ORBEX_CONTAINER_KIND_(ModelHybridBody, HybridBody);
ORBEX_CONTAINER_KIND_(ModelGeometricalSet, GeometricalSet);

/// What the user can activate, and then edits in its own coordinates.
class ModelComponent : public SpatialObject, public NoxExtIUIActivate, public NoxInPlaceSite, public NoxInPlace3DSite {
    NOX_CLASS(ModelComponent, SpatialObject, NoxExtIUIActivate, NoxInPlaceSite, NoxInPlace3DSite);

    HRESULT GetPlacement(NoxMathTransformation& placement, NoxBaseUnknown* ancestor) override {
        if (ancestor && !GetPath()->Contains(ancestor)) {
            return E_INVALIDARG;
        }
        placement = GetPlacementIn(ancestor ? NoxCast<ModelObject>(ancestor->GetImpl()) : GetSite());
        return S_OK;
    }

    void UIActivated(NoxFrmEditor& editor) override { editor.SetModelMatrix(GetPlacementIn(nullptr)); }

    bool FitsUnder(const ModelObject* /*father*/) const override { return true; }

protected:
    using SpatialObject::SpatialObject;
};

class ModelPart final : public ModelComponent, public MechanicalPart {
    NOX_CLASS(ModelPart, ModelComponent, MechanicalPart);

    ModelPart() : ModelComponent({NoxVPMesh, NoxVPEdge}) {}
};

class ModelAssembly final : public ModelComponent,
                            public NoxIProduct,
                            public NoxIProductAttributesAccess,
                            public ProductTexts {
    NOX_CLASS(ModelAssembly, ModelComponent, NoxIProduct, NoxIProductAttributesAccess);

    ModelAssembly() : ModelComponent({NoxVPAssembly}) {}

    HRESULT GetPartNumber(NoxUnicodeString& text) override { return Read(0, text); }
    HRESULT GetRevision(NoxUnicodeString& text) override { return Read(1, text); }
    HRESULT GetDefinition(NoxUnicodeString& text) override { return Read(2, text); }
    HRESULT GetNomenclature(NoxUnicodeString& text) override { return Read(3, text); }
    HRESULT GetReferenceDescription(NoxUnicodeString& text) override { return Read(4, text); }
    HRESULT GetInstanceDescription(NoxUnicodeString& text) override { return Read(5, text); }

private:
    HRESULT Read(std::size_t key, NoxUnicodeString& text) const {
        text = GetText(key);
        return S_OK;
    }
};

/// A part drawn in a plane of its own, its XY plane, which it offers to look at. It is of the type Sketch, which
/// declares no attribute.
class ModelSketch final : public ModelComponent, public NoxIPlaneForNormalView, public NoxIInstance {
    NOX_CLASS(ModelSketch, ModelComponent, NoxIPlaneForNormalView, NoxIInstance);

    ModelSketch() : ModelComponent({NoxVPMesh, NoxVPEdge}) {}

    std::span<const NoxIType_var> GetTypes() override { return FindTypeOfKind(GetKind()); }
    NoxIValue_var GetValue(const NoxUnicodeString& /*internalName*/) override { return nullptr; }

    HRESULT GetPointAndNormal(NoxMathPoint& point, NoxMathVector& normal) override {
        point = NoxMathO;
        normal = NoxMathK;
        return S_OK;
    }

    HRESULT GetPlane(NoxMathPlane& plane) override {
        plane = NoxMathPlane();
        return S_OK;
    }
};

using UnitShape = NoxHandle<NoxSurfaceGeometry> (*)();

/// The shape that all the solids of a kind share; null for a kind of another shape.
UnitShape FindUnitShape(std::string_view kind);

/// A unit shape, which all of its kind share, stretched to the object's size. A pick finds its faces and edges. Its
/// main property page is that of its holes, so that the Properties dialog opens on a solid without creating the other
/// pages; the objects that hold solids name none, and ask for every page.
///
/// It finds its unit shape by its kind rather than keep it: a model may hold a million solids.
class ModelSolid : public TypedObject, public NoxIRootProperties {
    NOX_CLASS(ModelSolid, TypedObject, NoxIRootProperties);

    ModelSolid() : TypedObject({NoxVPMesh, NoxVPEdge}) {}

protected:
    Nox3DRep* BuildShape() const override { return new NoxSurfacicRep(FindUnitShape(GetKind())()); }

    void PlaceShape(NoxRep& shape, const NoxMathTransformation& placement) const override {
        const NoxMathTransformation stretch(NoxMath3x3Matrix::Diagonal(GetSize()), NoxMathVector());
        NoxCast<NoxSurfacicRep>(&shape)->SetMatrix(placement * stretch);
    }

    NoxBaseUnknown_var GetSubElement(const NoxPickPath& pick) override { return NoxNew<NoxModelForSubElement>(pick); }

    NoxListValNoxString GetEditorClassNames() override { return NoxListValNoxString({HolesPage::ClassName()}); }
};

/// A box of an older kind of model, whose graphic properties are reached through the older mesh interface alone: its
/// properties send every reader of the newer kind there. They are kept in the same store all the same, which draws
/// them. It is of the type Box.
class ModelOlderBox final : public ModelSolid, public NoxIMeshGraphicProperties {
    NOX_CLASS(ModelOlderBox, ModelSolid, NoxIMeshGraphicProperties);

    ModelOlderBox() = default;

    HRESULT HasGeometry(NoxVisGeomType /*geometry*/) override { return kNoxVisUseOlderInterfaces; }

    int GetShow() override { return NoxIsHidden(static_cast<NoxShowAttribut>(Read(NoxVPShow))) ? kHidden : kShown; }
    void SetShow(int show) override {
        Write(NoxVPShow, static_cast<unsigned>(show == kHidden ? NoxShowAttribut::Hidden : NoxShowAttribut::Shown));
    }
    int GetPick() override { return static_cast<int>(Read(NoxVPPick)); }
    void SetPick(int pick) override { Write(NoxVPPick, pick != 0 ? 1 : 0); }

    void GetColor(int& red, int& green, int& blue) override {
        const unsigned color = Read(NoxVPColor);
        std::tie(red, green, blue) = NoxUnpackColor(color);
    }
    void SetColor(int red, int green, int blue) override {
        Write(NoxVPColor,
              NoxPackColor(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue)));
    }
    unsigned GetOpacity() override { return Read(NoxVPOpacity); }
    void SetOpacity(unsigned opacity) override { Write(NoxVPOpacity, opacity); }

protected:
    std::string_view GetTypeOfKind() const override { return kTypeName; }

private:
    static constexpr std::string_view kTypeName = "Box";

    unsigned Read(NoxVisPropertyType type) {
        NoxVisPropertiesValues values;
        GetPropertiesAtt(values, type, NoxVPMesh);
        return values.Get(type).value_or(0);
    }
    void Write(NoxVisPropertyType type, unsigned value) {
        NoxVisPropertiesValues values;
        values.Set(type, value);
        SetPropertiesAtt(values, type, NoxVPMesh);
    }
};

/// The diagonal of its extent, which it stands for without bounds.
class ModelLine final : public TypedObject, public NoxLine {
    NOX_CLASS(ModelLine, TypedObject, NoxLine);

    ModelLine() : TypedObject({NoxVPLine}) {}

    NoxMathLine GetMathLine() const override {
        return GetPlacementIn(GetSite()) * NoxMathLine(NoxMathO, NoxMathDirection(GetSize()));
    }

protected:
    Nox3DRep* BuildShape() const override { return new Nox3DLineRep; }

    void PlaceShape(NoxRep& shape, const NoxMathTransformation& placement) const override {
        NoxCast<Nox3DLineRep>(&shape)->Modify(NoxMathPointf(placement * (NoxMathO - GetSize() / 2)),
                                              NoxMathPointf(placement * (NoxMathO + GetSize() / 2)));
    }
};

/// A marker at its centre, of the symbol that it is given.
class ModelPoint final : public TypedObject, public NoxPoint {
    NOX_CLASS(ModelPoint, TypedObject, NoxPoint);

    ModelPoint() : TypedObject({NoxVPPoint}) {}

    NoxMathPoint GetMathPoint() const override { return GetPlacementIn(GetSite()) * NoxMathO; }

protected:
    Nox3DRep* BuildShape() const override { return new Nox3DPointRep(NoxMathPointf()); }

    void PlaceShape(NoxRep& shape, const NoxMathTransformation& placement) const override {
        NoxCast<Nox3DPointRep>(&shape)->Modify(NoxMathPointf(placement * NoxMathO));
    }
};

/// A square of its first two sizes in its own XY plane, which it stands for without bounds.
class ModelPlane final : public TypedObject, public NoxPlane {
    NOX_CLASS(ModelPlane, TypedObject, NoxPlane);

    ModelPlane() : TypedObject({NoxVPMesh, NoxVPEdge}) {}

    NoxMathPlane GetMathPlane() const override { return GetPlacementIn(GetSite()) * NoxMathPlane(); }

protected:
    Nox3DRep* BuildShape() const override { return new NoxSurfacicRep(NoxSurfaceGeometry::GetUnitBox()); }

    void PlaceShape(NoxRep& shape, const NoxMathTransformation& placement) const override {
        // Flat but not singular, so that its faces keep their normals.
        constexpr double kThickness = 1e-3;
        const NoxMathTransformation stretch(NoxMath3x3Matrix::Diagonal({GetSize().x, GetSize().y, kThickness}),
                                            NoxMathVector());
        NoxCast<NoxSurfacicRep>(&shape)->SetMatrix(placement * stretch);
    }
};

/// Its three axes, as lines of its sizes from its origin. A left-handed one has its third axis the other way; both are
/// of the type AxisSystem.
class ModelAxisSystem final : public TypedObject, public NoxGeoAxis {
    NOX_CLASS(ModelAxisSystem, TypedObject, NoxGeoAxis);

    explicit ModelAxisSystem(bool leftHanded) : TypedObject({NoxVPLine}), _third(leftHanded ? -NoxMathK : NoxMathK) {}

    HRESULT GetAxisSystem(NoxMathAxis& axis) const override {
        const NoxMathTransformation placement = GetPlacementIn(GetSite());
        const NoxMath3x3Matrix& turn = placement.GetMatrix();
        axis = NoxMathAxis(placement * NoxMathO, NoxMathDirection(turn * NoxMathI), NoxMathDirection(turn * NoxMathJ),
                           NoxMathDirection(turn * _third));
        return S_OK;
    }

protected:
    std::string_view GetTypeOfKind() const override { return kTypeName; }

    Nox3DRep* BuildShape() const override { return new Nox3DLineRep; }

    void PlaceShape(NoxRep& shape, const NoxMathTransformation& placement) const override {
        const NoxMathVector& size = GetSize();
        const NoxMathPointf origin(placement * NoxMathO);
        const std::array<NoxMathPointf, 6> points = {
            origin, NoxMathPointf(placement * (NoxMathO + size.x * NoxMathI)),
            origin, NoxMathPointf(placement * (NoxMathO + size.y * NoxMathJ)),
            origin, NoxMathPointf(placement * (NoxMathO + size.z * _third)),
        };
        NoxCast<Nox3DLineRep>(&shape)->Modify(points, NoxLineMode::Segments);
    }

private:
    static constexpr std::string_view kTypeName = "AxisSystem";

    NoxMathVector _third;
};

/// A circle in its own XY plane, as wide as its first size.
class ModelCircle final : public SpatialObject, public NoxCircle {
    NOX_CLASS(ModelCircle, SpatialObject, NoxCircle);

    ModelCircle() : SpatialObject({NoxVPLine}) {}

    NoxMathPlane GetMathPlane() const override { return GetPlacementIn(GetSite()) * NoxMathPlane(); }
    NoxMathPoint GetCenter() const override { return GetPlacementIn(GetSite()) * NoxMathO; }
    double GetRadius() const override { return GetSize().x / 2; }

protected:
    Nox3DRep* BuildShape() const override { return new Nox3DLineRep; }

    void PlaceShape(NoxRep& shape, const NoxMathTransformation& placement) const override {
        static constexpr int kSegments = 48;
        std::vector<NoxMathPointf> points;
        for (int i = 0; i <= kSegments; ++i) {
            const double angle = 2 * NoxPI * i / kSegments;
            points.emplace_back(placement *
                                NoxMathPoint(GetRadius() * std::cos(angle), GetRadius() * std::sin(angle), 0));
        }
        NoxCast<Nox3DLineRep>(&shape)->Modify(points);
    }
};

template <class Object, auto... kArguments>
NoxHandle<ModelObject> Make() {
    return NoxNew<Object>(kArguments...);
}

struct Kind {
    std::string_view name;
    NoxHandle<ModelObject> (*make)();
    UnitShape unitShape = nullptr;
};

constexpr Kind kKinds[] = {
    {"Part", Make<ModelPart>},
    {"Assembly", Make<ModelAssembly>},
    {"Group", Make<ModelGroup>},
    {"Body", Make<ModelBody>},
    {"HybridBody", Make<ModelHybridBody>},
    {"GeometricalSet", Make<ModelGeometricalSet>},
    {"Sketch", Make<ModelSketch>},
    {"Box", Make<ModelSolid>, &NoxSurfaceGeometry::GetUnitBox},
    {"Sphere", Make<ModelSolid>, &NoxSurfaceGeometry::GetUnitSphere},
    {"Rod", Make<ModelSolid>, &NoxSurfaceGeometry::GetUnitCylinder},
    {"OlderBox", Make<ModelOlderBox>, &NoxSurfaceGeometry::GetUnitBox},
    {"Line", Make<ModelLine>},
    {"Plane", Make<ModelPlane>},
    {"Point", Make<ModelPoint>},
    {"Circle", Make<ModelCircle>},
    {"AxisSystem", Make<ModelAxisSystem, false>},
    {"LeftHandedAxisSystem", Make<ModelAxisSystem, true>},
    {"Drawing", Make<Drawing>},
    {"Rectangle", Make<DrawingRectangle>},
    {"Segment", Make<DrawingSegment>},
    {"Ellipse", Make<DrawingEllipse>},
};

const Kind* FindKind(std::string_view name) {
    const auto row = std::ranges::find(kKinds, name, &Kind::name);
    return row != std::end(kKinds) ? row : nullptr;
}

UnitShape FindUnitShape(std::string_view kind) {
    const Kind* const row = FindKind(kind);
    return row ? row->unitShape : nullptr;
}

} // namespace

NoxHandle<ModelObject> ModelObject::Create(std::string_view kind) {
    const Kind* const row = FindKind(kind);
    if (!row) {
        return nullptr;
    }
    NoxHandle<ModelObject> object = row->make();
    object->_kind = &row->name;
    return object;
}

} // namespace orbex
