#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathLine.h"
#include "NoxMathVector.h"
#include "NoxPixel.h"
#include "NoxString.h"
#include "NoxWeak.h"

#include <optional>
#include <utility>

class Nox2DViewpoint;
class Nox3DViewpoint;
class NoxViewer;

/// Moves the camera of one viewpoint when the user drags with the middle button. See NoxViewerMouse::Navigate.
class NOX_API NoxViewpointEditor : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxViewpointEditor, NoxBaseUnknown);

    const NoxString& GetName() const { return _name; }

    /// Whether a drag that starts at this pixel is this editor's.
    virtual bool Grabs(const NoxViewer& viewer, NoxPixel pixel) const;
    virtual void Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) = 0;
    /// The drag with Control held: slides the scene along with the pointer. That is what a 2D drag does anyway.
    virtual void Slide(const NoxViewer& viewer, NoxPixel from, NoxPixel to) { Drive(viewer, from, to); }

protected:
    explicit NoxViewpointEditor(NoxString name) : _name(std::move(name)) {}

private:
    NoxString _name;
};

/// Turns the scene about the target, by half a turn for a drag as long as the viewer is high, or slides it.
class NOX_API Nox3DViewpointEditor : public NoxViewpointEditor {
    NOX_CLASS(Nox3DViewpointEditor, NoxViewpointEditor);

    Nox3DViewpointEditor(NoxString name, Nox3DViewpoint& viewpoint);

    /// The next rotation, and only that one, turns the camera about this line, by half a turn for a drag across it as
    /// long as the viewer is high.
    void SetRotateAxis(const NoxMathLine& axis) { _rotateAxis = axis; }

    void Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override;
    /// Moves the camera so that what lies in the plane of its target follows the pointer.
    void Slide(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override;

protected:
    /// How far the camera moves, in model coordinates.
    static NoxMathVector ComputeSlide(const NoxViewer& viewer, const Nox3DViewpoint& camera, NoxPixel from,
                                      NoxPixel to);
    static void ApplySlide(Nox3DViewpoint& camera, const NoxMathVector& slide);

    /// A turn about an axis through the target of the camera that it is applied to.
    struct Turn {
        double angle = 0;
        NoxMathVector axis;
    };

    static Turn ComputeTurn(const NoxViewer& viewer, const Nox3DViewpoint& camera, NoxPixel from, NoxPixel to);
    static void ApplyTurn(Nox3DViewpoint& camera, const Turn& turn);
    Nox3DViewpoint* GetViewpoint() const { return _viewpoint.get(); }
    /// The axis that governs this rotation, if one was set; it is then used up.
    std::optional<NoxMathLine> TakeRotateAxis() { return std::exchange(_rotateAxis, std::nullopt); }
    static void TurnAbout(const NoxViewer& viewer, Nox3DViewpoint& camera, const NoxMathLine& axis, NoxPixel from,
                          NoxPixel to);

private:
    NoxWeak<Nox3DViewpoint> _viewpoint;
    std::optional<NoxMathLine> _rotateAxis;
};

/// The same, within a navigation mode that may forbid the camera to move or to turn: mode 0 turns it but never moves
/// it, modes 2, 5 and 9 move it but never turn it, and every other mode, such as the first one, 1, allows both. Those
/// who move the camera of this editor's viewpoint by other means (the docked compass) honour the mode as well.
class NOX_API NoxBasic3DViewpointEditor : public Nox3DViewpointEditor {
    NOX_CLASS(NoxBasic3DViewpointEditor, Nox3DViewpointEditor);

    static constexpr int kDefaultNavigationMode = 1;

    NoxBasic3DViewpointEditor(NoxString name, Nox3DViewpoint& viewpoint);

    int GetNavigationMode() const { return _navigationMode; }
    void SetNavigationMode(int mode) { _navigationMode = mode; }
    bool AllowsTranslation() const;
    bool AllowsRotation() const;

    void Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override;
    void Slide(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override;

private:
    int _navigationMode = kDefaultNavigationMode;
};

/// Slides the scene along with the pointer.
class NOX_API Nox2DViewpointEditor : public NoxViewpointEditor {
    NOX_CLASS(Nox2DViewpointEditor, NoxViewpointEditor);

    Nox2DViewpointEditor(NoxString name, Nox2DViewpoint& viewpoint);

    void Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override;

protected:
    NoxWeak<Nox2DViewpoint> _viewpoint;
};

/// The same for a viewpoint that lies over another: it takes only the drags that start on something of its own.
class NOX_API Nox2DPickViewpointEditor : public Nox2DViewpointEditor {
    NOX_CLASS(Nox2DPickViewpointEditor, Nox2DViewpointEditor);
    using Nox2DViewpointEditor::Nox2DViewpointEditor;

    bool Grabs(const NoxViewer& viewer, NoxPixel pixel) const override;
};
