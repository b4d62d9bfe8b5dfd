#pragma once

#include "NoxHandle.h"
#include "NoxIVisProperties.h"

#include <cstdint>
#include <span>
#include <string_view>

class NoxPathElement;

/// The kind of a graphic-properties header, which its command header's identifier gives. There is no kind 7.
enum NoxGptbTypeEnum : std::int32_t {
    NoxGptbUnknown = 0,
    NoxGptbColor = 1,
    NoxGptbOpacity = 2,
    NoxGptbWeight = 3,
    NoxGptbLineType = 4,
    NoxGptbSymbol = 5,
    NoxGptbRenderingStyle = 6,
    NoxGptbLayer = 8,
};

/// The paths whose graphic properties a header shows, in selection order.
using NoxGraphicPaths = std::span<const NoxHandle<NoxPathElement>>;

class NOX_API NoxGraphicPropertiesHeader {
public:
    /// The codes handed to the combos' SetSensitivity.
    static constexpr int kSensitive = 8;
    static constexpr int kDisabled = 16;
    static constexpr int kMixed = 32;

    /// The states of the colour kind.
    static constexpr unsigned kColorValue = 0;
    static constexpr unsigned kColorAutomatic = 2;
    static constexpr unsigned kColorNone = 3;
    /// The states of the other kinds. The symbol and rendering-style kinds show a value for 1 as well.
    static constexpr unsigned kAutomatic = 0;
    static constexpr unsigned kNone = 1;
    static constexpr unsigned kValue = 2;

    /// The none-line argument of the display setters: leave the combos' none line, create it, or (any other) destroy
    /// it.
    static constexpr int kKeepNoneLine = -1;
    static constexpr int kCreateNoneLine = 1;
    static constexpr int kDestroyNoneLine = 0;

    /// The opacity combo's lines, from opaque to clear.
    static constexpr int kOpacityLevels = 5;

    static NoxGptbTypeEnum GetKindFromIdentifier(std::string_view identifier);

    /// The property of the model that a kind shows; NoxVPAll for none.
    static NoxVisPropertyType GetPropertyType(NoxGptbTypeEnum kind);

    static unsigned long GetSensitivityFromResult(HRESULT result);

    /// The line of the opacity combo that shows an opacity of 0 to 255, and the opacity that a line stands for.
    static int GetOpacityLevel(unsigned opacity);
    static unsigned GetLevelOpacity(int level);

    /// What the combos of a kind show for some paths: the value is a colour as 0xRRGGBB or a number.
    struct Shown {
        unsigned value = 0;
        int sensitivity = kDisabled;
        unsigned state = kValue;
        int noneLine = kDestroyNoneLine;

        bool operator==(const Shown&) const = default;
    };

    /// The value common to the paths, read from the element of each that carries the kind's property. A mixed value
    /// shows the first that differs from the first path's. Kinds without a property show nothing, disabled.
    static Shown ReadFromListPath(NoxGptbTypeEnum kind, NoxGraphicPaths paths);

    /// The element of a path that decides a graphic property: the highest that imposes it, else the deepest that has
    /// properties. `carrierPath` receives the path down to it. Null for a path without a NoxIProperty element.
    static NoxIVisProperties_var FindProperty(NoxPathElement& carrierPath, NoxPathElement* path,
                                              NoxVisPropertyType type);

    /// The layer common to the objects of the paths, with sensitivity 8, or 32 when they differ, or layer 0 with 16
    /// when none of them has one. An object is what the path's NoxISelectShow gives; a path without one has none.
    static void GetLayerFromListPath(NoxGraphicPaths paths, unsigned& layer, unsigned& sensitivity);

    /// The layer mode: non-zero reads and sets an object's layer through its NoxILayer, as documents that keep their
    /// own layers want; 0, as at load, through its graphic properties.
    static void UseILayer(int on) { _UseILayer = on; }
    static int IsUsingILayer() { return _UseILayer; }

private:
    static int _UseILayer;
};
