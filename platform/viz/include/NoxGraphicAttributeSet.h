#pragma once

#include "NoxApi.h"

#include <cstdint>

struct NoxRGBA {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const NoxRGBA&) const = default;
};

/// The entries of the palette, and `Direct` for the colour that the attributes hold themselves.
enum class NoxColorIndex : std::uint8_t {
    Dimmed = 241,
    Handle = 242,
    Shaded = 245,
    Lit = 246,
    Label = 247,
    Feedback = 248,
    Outline = 249,
    Selected = 250,
    Preselected = 251,
    Foreground = 253,
    Direct = 255,
};

/// An index that names no entry gives the foreground.
NOX_API NoxRGBA NoxGetPaletteColor(NoxColorIndex index);

enum class NoxGraphicType : std::uint8_t { None = 0, Line = 0x10, Surface = 0x20, Volume = 0x30 };

/// The glyph of a marker. Users choose among 1 to 9.
enum class NoxSymbolType : std::uint8_t {
    None = 0,
    Cross = 1,
    Plus = 2,
    Ring = 3,
    DoubleRing = 4,
    Disc = 5,
    Square = 6,
    Star = 7,
    Dot = 8,
    SmallDot = 9,
    Ball = 12,
    Block = 13,
};

/// What a body shows of itself: its faces, its edges, both, or, with `None` and `Transparent`, what the viewer shows.
/// `Transparent` also lets the faces be seen through.
enum class NoxRenderingStyle : std::uint8_t { None = 0, Transparent = 1, Edge = 2, Mesh = 4, MeshAndEdge = 6 };

/// What a representation imposes on its primitives and descendants; the topmost one wins. Other bits are only kept.
/// Hiding, low intensity and "not pickable" always reach the descendants.
struct NoxInheritance {
    static constexpr std::uint32_t kNone = 0;
    static constexpr std::uint32_t kLineType = 0x8;
    static constexpr std::uint32_t kThickness = 0x10;
    static constexpr std::uint32_t kColor = 0x1004;
    static constexpr std::uint32_t kOpacity = 0x2000;
    static constexpr std::uint32_t kPriority = 0x10000;
};

/// How something looks, and whether it is shown and picked. Most of it is packed in one word, which files store.
class NOX_API NoxGraphicAttributeSet {
public:
    static constexpr std::uint32_t kDefaultWord = 0xFD040400;
    static constexpr int kSolidLine = 1;

    NoxGraphicAttributeSet() = default;
    explicit NoxGraphicAttributeSet(std::uint32_t word) : _word(word) {}

    std::uint32_t GetWord() const { return _word; }

    NoxColorIndex GetColor() const { return static_cast<NoxColorIndex>(_word >> kColorShift); }
    void SetColor(NoxColorIndex index) { SetField(kColorMask, static_cast<std::uint32_t>(index) << kColorShift); }

    const NoxRGBA& GetColorRGBA() const { return _color; }
    /// Also makes the colour index `Direct`. Components are clamped to 0..255.
    void SetColorRGBA(int red, int green, int blue, int alpha = 255);
    void SetColorRGBA(const NoxRGBA& color) { SetColorRGBA(color.red, color.green, color.blue, color.alpha); }

    /// Alpha counts only in transparent mode.
    bool IsTransparent() const { return Has(kTransparent); }
    void SetTransparentMode(bool transparent) { SetFlag(kTransparent, transparent); }
    /// Sets alpha, and the transparent mode when it is below 255.
    void SetOpacity(int opacity);

    /// The colour on the screen before lighting and highlight: palette, low intensity and transparent mode applied.
    NoxRGBA GetDisplayColor() const;

    NoxGraphicType GetType() const { return static_cast<NoxGraphicType>(_word & kTypeMask); }
    void SetType(NoxGraphicType type) { SetField(kTypeMask, static_cast<std::uint32_t>(type)); }

    /// Both are clamped to 0..63. The thickness is in pixels.
    int GetLineType() const { return static_cast<int>((_word >> kLineTypeShift) & kSixBits); }
    void SetLineType(int lineType) { SetSixBits(kLineTypeShift, lineType); }
    int GetThickness() const { return static_cast<int>((_word >> kThicknessShift) & kSixBits); }
    void SetThickness(int thickness) { SetSixBits(kThicknessShift, thickness); }

    /// Replaces the symbol of the markers drawn with these attributes, unless it is `None`.
    NoxSymbolType GetSymbol() const { return _symbol; }
    void SetSymbol(NoxSymbolType symbol) { _symbol = symbol; }

    /// Hidden things are drawn in the no-show space only; hidden and show-free, in neither space.
    bool IsHidden() const { return Has(kHidden); }
    void SetShowMode(bool hidden) { SetFlag(kHidden, hidden); }
    bool IsShowFree() const { return Has(kShowFree); }
    void SetShowFreeMode(bool showFree) { SetFlag(kShowFree, showFree); }

    bool IsPickable() const { return !Has(kNotPickable); }
    void SetPickMode(bool notPickable) { SetFlag(kNotPickable, notPickable); }

    bool IsLowIntensity() const { return Has(kLowIntensity); }
    void SetLowIntMode(bool lowIntensity) { SetFlag(kLowIntensity, lowIntensity); }

    /// `None` takes the style of the nearest ancestor that has one.
    NoxRenderingStyle GetRenderingStyle() const { return _renderingStyle; }
    void SetRenderingStyle(NoxRenderingStyle style) { _renderingStyle = style; }

    /// Among the things drawn without depth test, a higher priority lies on top. Clamped to 0..255.
    int GetPriority() const { return _priority; }
    void SetPriority(int priority);

    /// These attributes as they come out below `ancestor`, which imposes `inheritance`.
    NoxGraphicAttributeSet Under(const NoxGraphicAttributeSet& ancestor, std::uint32_t inheritance) const;

    bool operator==(const NoxGraphicAttributeSet&) const = default;

private:
    static constexpr std::uint32_t kNotPickable = 0x01;
    static constexpr std::uint32_t kLowIntensity = 0x02;
    static constexpr std::uint32_t kTransparent = 0x04;
    static constexpr std::uint32_t kHidden = 0x08;
    static constexpr std::uint32_t kTypeMask = 0x30;
    static constexpr std::uint32_t kShowFree = 0x40;
    static constexpr std::uint32_t kColorMask = 0xFF000000;
    static constexpr std::uint32_t kSixBits = 0x3F;
    static constexpr int kThicknessShift = 10;
    static constexpr int kLineTypeShift = 18;
    static constexpr int kColorShift = 24;

    bool Has(std::uint32_t flag) const { return (_word & flag) != 0; }
    void SetField(std::uint32_t mask, std::uint32_t bits) { _word = (_word & ~mask) | (bits & mask); }
    void SetFlag(std::uint32_t flag, bool on) { SetField(flag, on ? flag : 0); }
    void SetSixBits(int shift, int value);

    std::uint32_t _word = kDefaultWord;
    NoxRGBA _color;
    std::uint8_t _priority = 0;
    NoxSymbolType _symbol = NoxSymbolType::None;
    NoxRenderingStyle _renderingStyle = NoxRenderingStyle::None;
};
