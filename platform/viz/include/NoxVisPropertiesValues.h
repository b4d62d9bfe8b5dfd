#pragma once

#include "NoxApi.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxResult.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

/// Those from NoxVPLayer to NoxVPRenderingStyle are global: they belong to the object and to none of its geometries.
enum NoxVisPropertyType : std::uint8_t {
    NoxVPColor = 0,
    NoxVPOpacity = 1,
    NoxVPSymbol = 2,
    NoxVPLineType = 3,
    NoxVPWidth = 4,
    NoxVPInheritance = 5, ///< The flags by which an assembly imposes its colour, opacity, line type and width.
    NoxVPLayer = 6,
    NoxVPShow = 7,
    NoxVPPick = 8,
    NoxVPLowInt = 9,
    NoxVPRenderingStyle = 10,
    NoxVPAll = 11, ///< All those of one geometry.
};

enum NoxVisGeomType : std::uint8_t {
    NoxVPGlobal = 0,
    NoxVPMesh = 1,
    NoxVPEdge = 2,
    NoxVPLine = 3,
    NoxVPPoint = 4,
    NoxVPAssembly = 5,
};

/// The hide/show command leaves the last two alone.
enum class NoxShowAttribut : std::uint8_t { Shown = 0, Hidden = 1, AlwaysShown = 2, AlwaysHidden = 3 };

constexpr bool NoxIsHidden(NoxShowAttribut show) {
    return show == NoxShowAttribut::Hidden || show == NoxShowAttribut::AlwaysHidden;
}

/// Graphic properties on their way to or from an object. It knows which values and flags it holds: the getter of any
/// other answers E_FAIL and leaves its outputs alone.
class NOX_API NoxVisPropertiesValues {
public:
    /// The second argument, when given, is the property's inheritance flag.
    using Flag = std::optional<bool>;

    static constexpr unsigned kOpaque = 255;

    /// Components are clamped to 255.
    void SetColor(unsigned red, unsigned green, unsigned blue, Flag imposed = {});
    void SetOpacity(unsigned opacity, Flag imposed = {}) { Set(NoxVPOpacity, opacity, imposed); }
    void SetLineType(unsigned lineType, Flag imposed = {}) { Set(NoxVPLineType, lineType, imposed); }
    void SetWidth(unsigned width, Flag imposed = {}) { Set(NoxVPWidth, width, imposed); }
    void SetSymbol(unsigned symbol) { Set(NoxVPSymbol, symbol); }
    void SetLayer(unsigned layer) { Set(NoxVPLayer, layer); }
    void SetShow(NoxShowAttribut show) { Set(NoxVPShow, static_cast<unsigned>(show)); }
    void SetPick(bool pickable) { Set(NoxVPPick, pickable); }
    void SetLowInt(bool lowIntensity) { Set(NoxVPLowInt, lowIntensity); }
    void SetRenderingStyle(NoxRenderingStyle style) { Set(NoxVPRenderingStyle, static_cast<unsigned>(style)); }
    void SetInheritance(NoxVisPropertyType type, bool imposed);

    HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) const;
    HRESULT GetOpacity(unsigned& opacity) const { return Read(NoxVPOpacity, opacity); }
    HRESULT GetLineType(unsigned& lineType) const { return Read(NoxVPLineType, lineType); }
    HRESULT GetWidth(unsigned& width) const { return Read(NoxVPWidth, width); }
    HRESULT GetSymbol(unsigned& symbol) const { return Read(NoxVPSymbol, symbol); }
    HRESULT GetLayer(unsigned& layer) const { return Read(NoxVPLayer, layer); }
    HRESULT GetShowAttr(NoxShowAttribut& show) const { return Read(NoxVPShow, show); }
    HRESULT GetPickAttr(bool& pickable) const { return Read(NoxVPPick, pickable); }
    HRESULT GetLowInt(bool& lowIntensity) const { return Read(NoxVPLowInt, lowIntensity); }
    HRESULT GetRenderingStyle(NoxRenderingStyle& style) const { return Read(NoxVPRenderingStyle, style); }
    HRESULT GetInheritance(NoxVisPropertyType type, unsigned& flag) const;

    /// The same by type, for code that treats all properties alike. A colour is 0xRRGGBB.
    void Set(NoxVisPropertyType type, unsigned value, Flag imposed = {});
    std::optional<unsigned> Get(NoxVisPropertyType type) const;
    Flag GetInheritance(NoxVisPropertyType type) const;

    /// A default is what an unset property reads as. Writing it makes the property unset again.
    void SetDefault(NoxVisPropertyType type, unsigned value);
    bool IsDefault(NoxVisPropertyType type) const { return IsValue(type) && _isDefault[type]; }

    bool operator==(const NoxVisPropertiesValues&) const = default;

private:
    static constexpr bool IsValue(NoxVisPropertyType type) { return type < NoxVPAll && type != NoxVPInheritance; }

    template <class T>
    HRESULT Read(NoxVisPropertyType type, T& result) const {
        if (!_hasValue[type]) {
            return E_FAIL;
        }
        result = static_cast<T>(_values[type]);
        return S_OK;
    }

    std::array<unsigned, NoxVPAll> _values{};
    std::bitset<NoxVPAll> _hasValue;
    std::bitset<NoxVPAll> _isDefault;
    std::bitset<NoxVPAll> _hasFlag;
    std::bitset<NoxVPAll> _flags;
};
