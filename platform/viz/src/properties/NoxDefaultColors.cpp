/*
 * Keeps the default graphic values of each geometry type in memory, backed by a settings
 * repository. The store is read as a whole the first time a getter, a setter or the save function
 * needs it, and is dropped at session end. Setters change only the memory, so a change reaches the
 * repository when NoxSaveDefaultColorsRepository runs.
 */
#include "NoxDefaultColors.h"

#include "NoxEnvironment.h"
#include "NoxPackedColor.h"
#include "NoxSettingRepository.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kRepository = "DefaultColors";
// Sized by the last geometry type. kGeometryNames is indexed by the same enum, so its order must
// follow the enum's values.
constexpr std::size_t kGeometryCount = NoxVPAssembly + 1;

/// The repository's keys of one geometry type's values, "Mesh.Color" and so on.
constexpr std::array<std::string_view, kGeometryCount> kGeometryNames = {"Global", "Mesh",  "Edge",
                                                                         "Line",   "Point", "Assembly"};
// Reading and saving both walk this table, so a field added here is handled by both, and changing
// a name orphans the values stored under it.
constexpr std::array<std::pair<std::string_view, unsigned NoxGeometryDefaults::*>, 5> kFields = {{
    {"Color", &NoxGeometryDefaults::color},
    {"Opacity", &NoxGeometryDefaults::opacity},
    {"LineType", &NoxGeometryDefaults::lineType},
    {"Width", &NoxGeometryDefaults::width},
    {"Symbol", &NoxGeometryDefaults::symbol},
}};

std::string KeyOf(NoxVisGeomType geometry, std::string_view field) {
    return std::string(kGeometryNames[geometry]) + "." + std::string(field);
}

using Stored = std::array<NoxGeometryDefaults, kGeometryCount>;

Stored ReadStore() {
    Stored read{};
    if (const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kRepository)) {
        for (std::size_t geometry = 0; geometry < kGeometryCount; ++geometry) {
            for (const auto& [field, member] : kFields) {
                unsigned& value = read[geometry].*member;
                // The value passed as the fallback is the member's own initial value, so a missing
                // key leaves it unchanged. Without a repository all initial values stay.
                value = repository->ReadSettingOr(KeyOf(static_cast<NoxVisGeomType>(geometry), field), value);
            }
        }
    }
    return read;
}

/// Read from the session's settings at first need.
std::optional<Stored> store;
// Resetting the optional makes the next access read the settings again.
const NoxAtSessionEnd forgetStore([] { store.reset(); });

Stored& TheStore() {
    if (!store) {
        store = ReadStore();
    }
    return *store;
}

NoxGeometryDefaults* Of(NoxVisGeomType geometry) {
    // A type beyond the table gives null: Set then does nothing, and NoxGetGeometryDefaults
    // returns initial values.
    return geometry < kGeometryCount ? &TheStore()[geometry] : nullptr;
}

void Set(NoxVisGeomType geometry, unsigned NoxGeometryDefaults::*member, unsigned value) {
    if (NoxGeometryDefaults* const defaults = Of(geometry)) {
        defaults->*member = value;
    }
}

} // namespace

NoxGeometryDefaults NoxGetGeometryDefaults(NoxVisGeomType geometry) {
    const NoxGeometryDefaults* const defaults = Of(geometry);
    return defaults ? *defaults : NoxGeometryDefaults{};
}

void NoxSetColor(NoxVisGeomType geometry, unsigned red, unsigned green, unsigned blue) {
    Set(geometry, &NoxGeometryDefaults::color, NoxPackColor(red, green, blue));
}

void NoxSetOpacity(NoxVisGeomType geometry, unsigned opacity) {
    Set(geometry, &NoxGeometryDefaults::opacity, opacity);
}

void NoxSetDashed(NoxVisGeomType geometry, unsigned lineType) {
    Set(geometry, &NoxGeometryDefaults::lineType, lineType);
}

void NoxSetWeight(NoxVisGeomType geometry, unsigned width) {
    Set(geometry, &NoxGeometryDefaults::width, width);
}

void NoxSetSymbol(NoxVisGeomType geometry, unsigned symbol) {
    Set(geometry, &NoxGeometryDefaults::symbol, symbol);
}

void NoxSaveDefaultColorsRepository() {
    NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kRepository);
    if (!repository) {
        return;
    }
    for (std::size_t geometry = 0; geometry < kGeometryCount; ++geometry) {
        for (const auto& [field, member] : kFields) {
            // TheStore() loads first if nothing has been used yet, so saving an untouched store
            // writes back what was read.
            repository->WriteSetting(KeyOf(static_cast<NoxVisGeomType>(geometry), field), TheStore()[geometry].*member);
        }
    }
    repository->SaveRepository();
}
