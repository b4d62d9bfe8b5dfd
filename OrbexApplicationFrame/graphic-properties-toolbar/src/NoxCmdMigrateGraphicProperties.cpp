#include "NoxCmdMigrateGraphicProperties.h"

#include "NoxGraphicAttribut.h"
#include "NoxIModelEvents.h"
#include "NoxIProperty.h"
#include "NoxIVisProperties.h"
#include "NoxModelNotifications.h"
#include "NoxMultiselManager.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxSearchContext.h"
#include "NoxSearchTypeCriteria.h"
#include "NoxVisDefaults.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <vector>

namespace {

/// What one old attribute says of the show: nothing, shown, or hidden.
enum ShowNote { kAbsent = 0, kShown = 1, kHidden = -1 };

enum class Kind { Lineic, Point, Edge, Mesh, Assembly };

struct Write {
    NoxVisPropertyType type;
    NoxVisGeomType geometry;
};

struct OldAttribute {
    Kind kind;
    const char* name;
    const char* highName; ///< The second half of a 64-bit value, or null.
    NoxVisGeomType geometry;
    std::span<const Write> writes;
};

constexpr Write kLineicWrites[] = {
    {NoxVPColor, NoxVPLine}, {NoxVPLineType, NoxVPLine}, {NoxVPWidth, NoxVPLine}, {NoxVPPick, NoxVPGlobal}};
constexpr Write kPointWrites[] = {{NoxVPColor, NoxVPPoint}, {NoxVPSymbol, NoxVPPoint}, {NoxVPPick, NoxVPGlobal}};
constexpr Write kEdgeWrites[] = {
    {NoxVPColor, NoxVPEdge}, {NoxVPLineType, NoxVPEdge}, {NoxVPWidth, NoxVPEdge}, {NoxVPPick, NoxVPGlobal}};
constexpr Write kMeshWrites[] = {{NoxVPColor, NoxVPMesh}, {NoxVPOpacity, NoxVPMesh}, {NoxVPPick, NoxVPGlobal}};
constexpr Write kAssemblyWrites[] = {{NoxVPColor, NoxVPAssembly},   {NoxVPInheritance, NoxVPAssembly},
                                     {NoxVPOpacity, NoxVPAssembly}, {NoxVPLineType, NoxVPAssembly},
                                     {NoxVPWidth, NoxVPAssembly},   {NoxVPPick, NoxVPGlobal}};

constexpr OldAttribute kOldAttributes[] = {
    {Kind::Lineic, "LineicVisuAttr", nullptr, NoxVPLine, kLineicWrites},
    {Kind::Point, "PointVisuAttr", nullptr, NoxVPPoint, kPointWrites},
    {Kind::Edge, "EdgeVisuAttr", nullptr, NoxVPEdge, kEdgeWrites},
    {Kind::Mesh, "MeshVisuAttr", "MeshVisuAttr1", NoxVPMesh, kMeshWrites},
    {Kind::Assembly, "AsmVisuAttr", "AsmVisuAttr1", NoxVPAssembly, kAssemblyWrites},
};

std::optional<std::uint32_t> ReadStored(NoxIProperty& properties, const char* name) {
    if (!properties.HasProperty(name)) {
        return std::nullopt;
    }
    return properties.GetPropertyValue(name).AsUnsigned();
}

/// Nothing unless every name of the attribute holds an unsigned value.
std::optional<NoxGraphicAttribut> Decode(NoxIProperty& properties, const OldAttribute& attribute) {
    const std::optional<std::uint32_t> low = ReadStored(properties, attribute.name);
    if (!low) {
        return std::nullopt;
    }
    if (!attribute.highName) {
        switch (attribute.kind) {
        case Kind::Point:
            return NoxPointGraphicAttribut(*low);
        case Kind::Edge:
            return NoxEdgeGraphicAttribut(*low);
        default:
            return NoxLineicGraphicAttribut(*low);
        }
    }
    const std::optional<std::uint32_t> high = ReadStored(properties, attribute.highName);
    if (!high) {
        return std::nullopt;
    }
    const double packed = std::bit_cast<double>(std::uint64_t{*high} << 32 | *low);
    if (attribute.kind == Kind::Mesh) {
        return NoxMeshGraphicAttribut(packed);
    }
    return NoxAsmGraphicAttribut(packed);
}

/// The values of the table's writes. A value that the attribute does not answer is left out, so that its write
/// changes nothing: none stands in for it, and a value out of range would keep the attribute from ever going. An
/// assembly imposes each value that it answers, the colour's answer deciding for the opacity too, and says that it
/// imposes none of the others.
NoxVisPropertiesValues Fill(Kind kind, const NoxGraphicAttribut& decoded) {
    NoxVisPropertiesValues values;
    const bool assembly = kind == Kind::Assembly;
    const auto put = [&](NoxVisPropertyType type, int answer, bool imposed) {
        if (answer != NoxGraphicAttribut::kNotAnswered) {
            values.Set(type, static_cast<unsigned>(answer),
                       assembly ? NoxVisPropertiesValues::Flag(imposed) : std::nullopt);
        } else if (assembly) {
            values.SetInheritance(type, false);
        }
    };
    unsigned red = 0, green = 0, blue = 0;
    const bool colored = decoded.GetColor(red, green, blue) == 0;
    if (colored) {
        values.SetColor(red, green, blue, assembly ? NoxVisPropertiesValues::Flag(true) : std::nullopt);
    } else if (assembly) {
        values.SetInheritance(NoxVPColor, false);
    }
    if (kind == Kind::Mesh || assembly) {
        put(NoxVPOpacity, decoded.GetOpacity(), colored);
    }
    if (kind == Kind::Point) {
        put(NoxVPSymbol, decoded.GetPointType(), false);
    } else if (kind != Kind::Mesh) {
        put(NoxVPLineType, decoded.GetLineType(), true);
        put(NoxVPWidth, decoded.GetThickness(), true);
    }
    values.SetPick(decoded.GetPickMode() != 0);
    return values;
}

/// The show modes of the old attributes.
constexpr int kShownMode = 1;
constexpr int kHiddenMode = 0;
constexpr int kAlwaysShownMode = 2;

ShowNote NoteShow(Kind kind, const NoxGraphicAttribut& decoded) {
    if (decoded.GetShowMode() == kShownMode) {
        return kShown;
    }
    return kind == Kind::Assembly && decoded.GetShowMode() == kAlwaysShownMode ? kAbsent : kHidden;
}

/// Shown when no attribute says hidden, hidden when none says shown, else always shown.
int GetShowMode(std::span<const ShowNote> notes) {
    const bool hidden = std::ranges::find(notes, kHidden) != notes.end();
    const bool shown = std::ranges::find(notes, kShown) != notes.end();
    return !hidden ? kShownMode : !shown ? kHiddenMode : kAlwaysShownMode;
}

void Notify(NoxBaseUnknown& object, NoxVisGeomType geometry, NoxVisPropertyType type,
            const NoxVisPropertiesValues& values) {
    if (const auto events = NoxQuery<NoxIModelEvents>(&object)) {
        NoxModifyVisProperties notification(&object, NoxPathElement(), geometry, type, values);
        events->Dispatch(notification);
    }
}

/// Writes all the values of one old attribute, or stops at the first that the object refuses.
bool WriteAll(NoxIVisProperties& visual, const OldAttribute& attribute, const NoxVisPropertiesValues& values) {
    return std::ranges::all_of(attribute.writes, [&](const Write& write) {
        return Succeeded(visual.SetPropertiesAtt(values, write.type, write.geometry));
    });
}

/// Writes one old attribute's values, and takes it away once they are all written. Its note, when it went.
/// The notifications carry only what was written: the viewers store what they are told, and an attribute that stays
/// must not change its object behind its back.
ShowNote Migrate(NoxBaseUnknown& object, NoxIProperty& properties, const OldAttribute& attribute) {
    const std::optional<NoxGraphicAttribut> decoded = Decode(properties, attribute);
    if (!decoded) {
        return kAbsent;
    }
    NoxVisPropertiesValues written;
    ShowNote note = kAbsent;
    if (const auto visual = NoxQuery<NoxIVisProperties>(&object)) {
        const NoxVisPropertiesValues values = Fill(attribute.kind, *decoded);
        if (WriteAll(*visual, attribute, values)) {
            properties.RemoveProperty(attribute.name);
            if (attribute.highName) {
                properties.RemoveProperty(attribute.highName);
            }
            note = NoteShow(attribute.kind, *decoded);
            written = values;
        }
    }
    Notify(object, attribute.geometry, NoxVPAll, written);
    Notify(object, NoxVPGlobal, NoxVPPick, written);
    return note;
}

} // namespace

HRESULT NoxCmdMigrateGraphicProperties::MigrateElement(NoxBaseUnknown* element) {
    const NoxPathElement* const path = NoxCast<NoxPathElement>(element);
    NoxBaseUnknown* const object = path ? path->GetLeaf() : nullptr;
    if (!object) {
        return E_FAIL;
    }
    const auto properties = NoxQuery<NoxIProperty>(object);
    if (!properties) {
        return E_NOINTERFACE;
    }
    std::array<ShowNote, std::size(kOldAttributes)> notes{};
    for (std::size_t index = 0; index < notes.size(); ++index) {
        notes[index] = Migrate(*object, *properties, kOldAttributes[index]);
    }
    if (std::ranges::all_of(notes, [](ShowNote note) { return note == kAbsent; })) {
        return S_OK;
    }
    NoxVisPropertiesValues show;
    show.SetShow(ConvertFromShowMode(GetShowMode(notes)));
    if (const auto visual = NoxQuery<NoxIVisProperties>(object)) {
        visual->SetPropertiesAtt(show, NoxVPShow, NoxVPGlobal);
        Notify(*object, NoxVPGlobal, NoxVPShow, show);
    }
    return S_OK;
}

NoxCmdMigrateGraphicProperties::NoxCmdMigrateGraphicProperties() : NoxCommand("MigrateGP", NoxCommandMode::Exclusive) {
    auto context = NoxNew<NoxSearchContext>();
    context->SetScope(NoxSearchContext::Scope::Everywhere);
    auto everything = NoxNew<NoxSearchTypeCriteria>();
    auto* const engine = new NoxMultiselManager();
    engine->SetContext(context.get());
    engine->SetCriteria(everything.get());
    engine->SearchSO(nullptr);
    if (const NoxSO* const found = engine->GetSO()) {
        for (int index = 0; NoxBaseUnknown* const element = (*found)[index]; ++index) {
            MigrateElement(element);
        }
    }
    engine->RequestDelayedDestruction();
    RequestDelayedDestruction();
}

NoxCmdMigrateGraphicProperties::~NoxCmdMigrateGraphicProperties() = default;

HRESULT NoxCmdMigrateGraphicProperties::Activate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    return S_OK;
}

HRESULT NoxCmdMigrateGraphicProperties::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    RequestDelayedDestruction();
    return S_OK;
}

NoxCmdDefaultVPActivation::NoxCmdDefaultVPActivation(const NoxString* argument)
    : NoxCommand(nullptr, "NoxCmdDefaultVPActivation") {
    NoxSetDefaultVPActivation(argument ? 1 : 0);
    RequestDelayedDestruction();
}
