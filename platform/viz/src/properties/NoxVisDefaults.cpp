/*
 * Holds the default attributes for new elements, each a value with a flag telling whether it is
 * set. The getters and setters go through Get, which loads the repository on first use, and
 * changes stay in memory until the save function writes them. The transparency mode and the
 * viewpoint activation are plain variables outside the repository. At session end everything
 * returns to its initial state.
 */
#include "NoxVisDefaults.h"

#include "NoxEnvironment.h"
#include "NoxPackedColor.h"
#include "NoxSettingRepository.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRepository = "DefaultGraphicAttributes";
constexpr unsigned kWhite = 255;
constexpr unsigned kOpaque = 255;

/// One default: its value (a colour as 0xRRGGBB) and its set flag, under two keys of the repository.
struct Default {
    std::string_view key;
    unsigned initial;
    unsigned value = initial;
    unsigned set = 0;
};

// The values index Defaults::slots, so the order here must match the initialisers there, and
// SlotCount must stay last.
enum Slot { Color, Opacity, LineType, Width, Symbol, RenderingStyle, SlotCount };

struct Defaults {
    std::array<Default, SlotCount> slots = {{
        {"Color", kWhite << 16 | kWhite << 8 | kWhite},
        {"Opacity", kOpaque},
        {"LineType", 1},
        {"Width", 1},
        {"Symbol", 1},
        {"RenderingStyle", 0},
    }};
    bool loaded = false;
};

Defaults& Store() {
    // A local static is built at first use, so the store does not depend on the order in which
    // files initialise their globals.
    static Defaults defaults;
    return defaults;
}

std::string SetKey(std::string_view key) {
    return std::string(key) + ".Set";
}

void Load() {
    Defaults& defaults = Store();
    defaults.loaded = true;
    const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kRepository);
    for (Default& slot : defaults.slots) {
        // Every slot is assigned even without a repository, so a reload also discards values
        // changed in memory.
        slot.value = repository ? repository->ReadSettingOr(slot.key, slot.initial) : slot.initial;
        slot.set = repository ? repository->ReadSettingOr(SetKey(slot.key), 0U) : 0;
    }
}

Default& Get(Slot slot) {
    if (!Store().loaded) {
        Load();
    }
    return Store().slots[slot];
}

void Read(Slot slot, unsigned& value, unsigned& set) {
    const Default& stored = Get(slot);
    value = stored.value;
    set = stored.set;
}

void Write(Slot slot, unsigned value, unsigned set) {
    // Get loads the repository before the change is made. Otherwise the first later read would
    // load and overwrite the new value.
    Default& stored = Get(slot);
    stored.value = value;
    // Any non-zero flag is stored as 1.
    stored.set = set != 0;
}

constexpr int kFirstTransparencyMode = 1;
constexpr int kFirstDefaultActivation = 0;

// These two are not written by NoxSaveDefaultAttributesRepository and last only for the session.
int transparencyMode = kFirstTransparencyMode;
int defaultActivation = kFirstDefaultActivation;

// The next session reads its own settings again.
const NoxAtSessionEnd forgetDefaults([] {
    // Also clears `loaded`, which makes the next Get read the repository again.
    Store() = {};
    transparencyMode = kFirstTransparencyMode;
    defaultActivation = kFirstDefaultActivation;
});

} // namespace

void NoxGetDefaultCreationColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& set) {
    unsigned color = 0;
    Read(Color, color, set);
    // The colour lives in one slot as a packed number, so its three components are always replaced
    // together and share one flag.
    std::tie(red, green, blue) = NoxUnpackColor(color);
}

void NoxSetDefaultCreationColor(unsigned red, unsigned green, unsigned blue, unsigned set) {
    Write(Color, NoxPackColor(red, green, blue), set);
}

void NoxGetDefaultCreationOpacity(unsigned& opacity, unsigned& set) {
    Read(Opacity, opacity, set);
}

void NoxSetDefaultCreationOpacity(unsigned opacity, unsigned set) {
    Write(Opacity, opacity, set);
}

void NoxGetDefaultCreationLineType(unsigned& lineType, unsigned& set) {
    Read(LineType, lineType, set);
}

void NoxSetDefaultCreationLineType(unsigned lineType, unsigned set) {
    Write(LineType, lineType, set);
}

void NoxGetDefaultCreationWidth(unsigned& width, unsigned& set) {
    Read(Width, width, set);
}

void NoxSetDefaultCreationWidth(unsigned width, unsigned set) {
    Write(Width, width, set);
}

void NoxGetDefaultCreationSymbolType(unsigned& symbol, unsigned& set) {
    Read(Symbol, symbol, set);
}

void NoxSetDefaultCreationSymbolType(unsigned symbol, unsigned set) {
    Write(Symbol, symbol, set);
}

void NoxGetDefaultCreationRS(int& style, unsigned& set) {
    unsigned value = 0;
    Read(RenderingStyle, value, set);
    // The style passes through an unsigned slot, and the casts undo each other: -1 is held as the
    // largest unsigned value and comes back as -1.
    style = static_cast<int>(value);
}

void NoxSetDefaultCreationRS(int style, unsigned set) {
    Write(RenderingStyle, static_cast<unsigned>(style), set);
}

void NoxInitializeDefaultAttributesRepository() {
    // Loads even if the store is already filled, so unsaved changes are replaced by the stored
    // settings.
    Load();
}

void NoxSaveDefaultAttributesRepository() {
    NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kRepository);
    if (!repository) {
        return;
    }
    for (const Default& slot : Store().slots) {
        repository->WriteSetting(slot.key, slot.value);
        // Uses the same pair of keys as Load, such as "Width" and "Width.Set", so both have to
        // change together.
        repository->WriteSetting(SetKey(slot.key), slot.set);
    }
    repository->SaveRepository();
}

int NoxGetTransparencyMode() {
    return transparencyMode;
}

void NoxSetTransparencyMode(int mode) {
    transparencyMode = mode;
}

int NoxGetDefaultVPActivation() {
    return defaultActivation;
}

void NoxSetDefaultVPActivation(int on) {
    defaultActivation = on;
}
