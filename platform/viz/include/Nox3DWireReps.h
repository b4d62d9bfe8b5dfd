/*
 * Draws lines and single markers from points that each representation keeps for itself, so that
 * Modify can replace them in place.
 */
#pragma once

#include "NoxApi.h"
#include "NoxDrawing.h"
#include "NoxRep.h"

#include <vector>

class NOX_API Nox3DLineRep : public Nox3DRep {
    NOX_CLASS(Nox3DLineRep, Nox3DRep);

public:
    explicit Nox3DLineRep(NoxPoints points = {}, NoxLineMode mode = NoxLineMode::Strip);
    Nox3DLineRep(const NoxMathPointf& start, const NoxMathPointf& end);

    // Leaving out the mode asks for Strip, whatever the line had before; pass GetMode() to keep
    // it.
    void Modify(NoxPoints points, NoxLineMode mode = NoxLineMode::Strip);
    void Modify(const NoxMathPointf& start, const NoxMathPointf& end);

    // A view into `_points`, which a later Modify may leave dangling.
    NoxPoints GetPoints() const { return _points; }
    NoxLineMode GetMode() const { return _mode; }

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    std::vector<NoxMathPointf> _points;
    NoxLineMode _mode = NoxLineMode::Strip;
};

/// One marker. Its symbol is that of its attributes.
class NOX_API Nox3DPointRep : public Nox3DRep {
    NOX_CLASS(Nox3DPointRep, Nox3DRep);

public:
    explicit Nox3DPointRep(const NoxMathPointf& point, NoxSymbolType symbol = NoxSymbolType::Cross);

    // Takes no symbol, as that belongs to the attributes.
    void Modify(const NoxMathPointf& point);
    const NoxMathPointf& GetPoint() const { return _point; }

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    NoxMathPointf _point;
};
