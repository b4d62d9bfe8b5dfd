#pragma once

#include "NoxApi.h"
#include "NoxVisPropertiesValues.h"

#include <cstdint>

/// The show attribute of an older show mode: 1 shown, 0 hidden, 2 always shown. Another mode gives shown.
NOX_API NoxShowAttribut ConvertFromShowMode(int mode);

/// The graphic attributes that older documents packed into one number per kind of geometry. Each accessor answers
/// kNotAnswered for what the packed value does not hold.
///
/// The layouts are this platform's own. Lines, edges and points, 32 bits: the colour as 5, 6 and 5 bits of red, green
/// and blue (bits 0 to 15), a flag that it is there (16), the line type or point type (17 to 22), the thickness
/// (23 to 27), the pick mode (28) and the show mode (29, 30), so that the value is a positive 32-bit integer. Meshes
/// and assemblies, 64 bits: the colour as 8 bits of each component (0 to 23), its flag (24), the pick mode (25), the
/// show mode (26, 27), the line type (28 to 33), the thickness (34 to 39) and the opacity (40 to 47); for an assembly a
/// line type or thickness of 0 is not answered.
class NOX_API NoxGraphicAttribut {
public:
    static constexpr int kNotAnswered = -1;

    /// kNotAnswered, and the outputs untouched, without a colour; else 0.
    int GetColor(unsigned& red, unsigned& green, unsigned& blue) const;
    int GetLineType() const { return _lineType; }
    int GetThickness() const { return _thickness; }
    int GetPointType() const { return _lineType; }
    int GetOpacity() const { return _opacity; }
    int GetPickMode() const { return _pickMode; }
    int GetShowMode() const { return _showMode; }

    /// The packed forms, for code that writes old documents.
    static std::uint32_t PackLineic(const unsigned* rgb, unsigned lineType, unsigned thickness, bool pick,
                                    unsigned showMode);
    static std::uint64_t PackMesh(const unsigned* rgb, unsigned opacity, unsigned lineType, unsigned thickness,
                                  bool pick, unsigned showMode);

protected:
    void UnpackShort(std::uint32_t value);
    void UnpackLong(std::uint64_t value, bool zeroIsUnanswered);

private:
    bool _hasColor = false;
    unsigned _red = 0, _green = 0, _blue = 0;
    int _lineType = kNotAnswered;
    int _thickness = kNotAnswered;
    int _opacity = kNotAnswered;
    int _pickMode = kNotAnswered;
    int _showMode = kNotAnswered;
};

class NOX_API NoxLineicGraphicAttribut : public NoxGraphicAttribut {
public:
    explicit NoxLineicGraphicAttribut(std::uint32_t value) { UnpackShort(value); }
};

class NOX_API NoxEdgeGraphicAttribut : public NoxGraphicAttribut {
public:
    explicit NoxEdgeGraphicAttribut(std::uint32_t value) { UnpackShort(value); }
};

class NOX_API NoxPointGraphicAttribut : public NoxGraphicAttribut {
public:
    explicit NoxPointGraphicAttribut(std::uint32_t value) { UnpackShort(value); }
};

/// The 64 bits come as the bit pattern of a double, unconverted.
class NOX_API NoxMeshGraphicAttribut : public NoxGraphicAttribut {
public:
    explicit NoxMeshGraphicAttribut(double value);
};

class NOX_API NoxAsmGraphicAttribut : public NoxGraphicAttribut {
public:
    explicit NoxAsmGraphicAttribut(double value);
};
