/*
 * Copies an object's display properties onto its graphic representation. CopyProperties() applies
 * the global properties to the representation itself, then takes one of three ways: a leaf gets
 * its look directly, a container whose object has assembly properties gets them with inheritance
 * bits, and any other container passes the look down to the parts that belong to the object.
 * Properties that cannot be read leave the existing attributes untouched.
 */
#include "properties/RepLook.h"

#include "Nox2DReps.h"
#include "Nox3DCustomRep.h"
#include "Nox3DWireReps.h"
#include "NoxIVisProperties.h"
#include "NoxRep.h"
#include "NoxRepContainer.h"
#include "NoxSurfacicRep.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace nox {
namespace {

// The geometries from which each kind of drawing takes its look: the first that the object has.
using Geometries = std::span<const NoxVisGeomType>;
// Order is priority: an object with a mesh and lines colours its surfaces from the mesh. Lines
// fall back on the edge properties, while edges and points have no substitute.
constexpr std::array kForSurfaces{NoxVPMesh, NoxVPLine, NoxVPPoint};
constexpr std::array kForEdges{NoxVPEdge};
constexpr std::array kForLines{NoxVPLine, NoxVPEdge};
constexpr std::array kForPoints{NoxVPPoint};

constexpr std::pair<NoxVisPropertyType, std::uint32_t> kInheritanceBits[] = {
    {NoxVPColor, NoxInheritance::kColor},
    {NoxVPOpacity, NoxInheritance::kOpacity},
    {NoxVPLineType, NoxInheritance::kLineType},
    {NoxVPWidth, NoxInheritance::kThickness},
};

// An empty result means that the object has no such geometry; callers use this to try the next one
// or another way.
std::optional<NoxVisPropertiesValues> ReadAll(NoxIVisProperties& properties, NoxVisGeomType geometry) {
    NoxVisPropertiesValues values;
    return Succeeded(properties.GetPropertiesAtt(values, NoxVPAll, geometry)) ? std::optional(values) : std::nullopt;
}

// Copies only what is present, so a geometry without a symbol, for example, keeps the symbol
// already in the attributes.
void CopyLook(const NoxVisPropertiesValues& values, NoxGraphicAttributeSet& attributes) {
    if (unsigned red = 0, green = 0, blue = 0; Succeeded(values.GetColor(red, green, blue))) {
        attributes.SetColorRGBA(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
    }
    if (const auto opacity = values.Get(NoxVPOpacity)) {
        attributes.SetOpacity(static_cast<int>(*opacity));
    }
    if (const auto lineType = values.Get(NoxVPLineType)) {
        attributes.SetLineType(static_cast<int>(*lineType));
    }
    if (const auto width = values.Get(NoxVPWidth)) {
        attributes.SetThickness(static_cast<int>(*width));
    }
    if (const auto symbol = values.Get(NoxVPSymbol)) {
        attributes.SetSymbol(static_cast<NoxSymbolType>(*symbol));
    }
}

void CopyLook(NoxIVisProperties& properties, Geometries geometries, NoxGraphicAttributeSet& attributes) {
    for (const NoxVisGeomType geometry : geometries) {
        if (const auto values = ReadAll(properties, geometry)) {
            CopyLook(*values, attributes);
            // Stops at the first geometry found; looks are never mixed from several.
            return;
        }
    }
}

void CopyGlobals(const NoxVisPropertiesValues& values, NoxRep& rep) {
    if (NoxShowAttribut show{}; Succeeded(values.GetShowAttr(show))) {
        rep.SetShowMode(NoxIsHidden(show));
    }
    if (bool pickable = false; Succeeded(values.GetPickAttr(pickable))) {
        // The representation's mode has the opposite sense: true turns picking off.
        rep.SetPickMode(!pickable);
    }
    if (bool lowIntensity = false; Succeeded(values.GetLowInt(lowIntensity))) {
        rep.GetGraphicAttributeSet().SetLowIntMode(lowIntensity);
    }
    if (NoxRenderingStyle style{}; Succeeded(values.GetRenderingStyle(style))) {
        rep.GetGraphicAttributeSet().SetRenderingStyle(style);
    }
    if (const auto layer = values.Get(NoxVPLayer)) {
        rep.SetLayerNumber(static_cast<int>(*layer));
    }
}

void CopyImposed(const NoxVisPropertiesValues& values, NoxRep& bag) {
    CopyLook(values, bag.GetGraphicAttributeSet());
    std::uint32_t inheritance = bag.GetInheritanceMode();
    for (const auto& [type, bits] : kInheritanceBits) {
        // Clears the bits of a type whose flag is false or missing, so an inheritance lifted since
        // the last copy does not linger. Bits outside the table are kept.
        inheritance = values.GetInheritance(type).value_or(false) ? inheritance | bits : inheritance & ~bits;
    }
    bag.SetInheritanceMode(inheritance);
}

Geometries GeometriesFor(NoxRep& leaf) {
    if (NoxCast<Nox3DPointRep>(&leaf) || NoxCast<Nox2DPointRep>(&leaf)) {
        return kForPoints;
    }
    if (NoxCast<Nox3DLineRep>(&leaf) || NoxCast<Nox2DLineRep>(&leaf)) {
        return kForLines;
    }
    // Whatever is neither a point nor a line counts as a surface, custom representations included.
    return kForSurfaces;
}

void CopyToLeaf(NoxIVisProperties& properties, NoxRep& leaf) {
    CopyLook(properties, GeometriesFor(leaf), leaf.GetGraphicAttributeSet());
    if (auto* const body = NoxCast<NoxSurfacicRep>(&leaf)) {
        // A surface body keeps its edges in a second attribute set, filled from the edge
        // properties alone.
        CopyLook(properties, kForEdges, body->GetEdgeAttributeSet());
    } else if (auto* const custom = NoxCast<Nox3DCustomRep>(&leaf)) {
        for (int index = 0; index < custom->GetGPCount(); ++index) {
            NoxGraphicAttributeSet& attributes = *custom->GetGPAttributes(index);
            // A custom representation can mix primitives, so each attribute set is matched by its
            // own type; those that are not lines get the surface look.
            const bool isLine = attributes.GetType() == NoxGraphicType::Line;
            CopyLook(properties, isLine ? Geometries(kForLines) : Geometries(kForSurfaces), attributes);
        }
    }
}

// Walks the tree with an explicit stack in place of recursion. The order of visits does not
// matter, since each leaf is written independently of the others.
void CopyToOwnParts(NoxIVisProperties& properties, NoxRepContainer& bag) {
    std::vector<NoxRep*> pending = bag.GetChildren();
    while (!pending.empty()) {
        NoxRep& part = *pending.back();
        pending.pop_back();
        // A part with an identifier of its own is skipped together with everything below it, so
        // this object's look does not overwrite it.
        if (part.GetIdentificator().GetId()) {
            continue;
        }
        if (const NoxRepContainer* const container = part.GetContainer()) {
            const std::vector<NoxRep*> children = container->GetChildren();
            pending.insert(pending.end(), children.begin(), children.end());
        } else {
            CopyToLeaf(properties, part);
        }
    }
}

} // namespace

void CopyProperties(NoxIVisProperties& properties, NoxRep& rep) {
    if (const auto globals = ReadAll(properties, NoxVPGlobal)) {
        CopyGlobals(*globals, rep);
    }
    if (!rep.GetContainer()) {
        CopyToLeaf(properties, rep);
    } else if (const auto imposed = ReadAll(properties, NoxVPAssembly)) {
        CopyImposed(*imposed, rep);
    } else {
        CopyToOwnParts(properties, *rep.GetContainer());
    }
}

} // namespace nox
