#pragma once

#include "Nox3DBagRep.h"
#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxExtIVisu.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxGraphicPrimitive.h"
#include "NoxMathPlane.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <array>

class Nox3DViewer;
class Nox3DViewpoint;
class NoxFrmEditor;
class NoxISO;

/// The faces of the view-selector cube, by the side of the cube on which they lie.
enum class NoxApfCubeFace { MinusZ = 0, PlusZ = 1, PlusY = 2, MinusY = 3, PlusX = 4, MinusX = 5, None = 6 };

namespace nox::cube {
constexpr int kFaceCount = 6;
/// The order in which faces are built, tried and drawn.
constexpr std::array<NoxApfCubeFace, kFaceCount> kFaceOrder = {NoxApfCubeFace::MinusY, NoxApfCubeFace::PlusY,
                                                               NoxApfCubeFace::PlusX,  NoxApfCubeFace::MinusX,
                                                               NoxApfCubeFace::PlusZ,  NoxApfCubeFace::MinusZ};
constexpr std::size_t Index(NoxApfCubeFace face) {
    return static_cast<std::size_t>(face);
}
/// From the centre of the cube to the centre of a face.
NoxMathVector GetOutwardAxis(NoxApfCubeFace face);
/// The size measure of the current window's 3D viewer: its smaller side in screen millimetres; 0 without one.
float GetViewerSize();
} // namespace nox::cube

/// Draws one face of the cube while it is highlighted: a square pyramid beside the target, on the face's side, of a
/// constant size on the screen, with the face's name beyond its apex.
class NoxApfCubeFaceGP final : public NoxDynamicGP {
    NOX_CLASS(NoxApfCubeFaceGP, NoxDynamicGP);

    NoxApfCubeFaceGP(const NoxMathPlane& plane, NoxUnicodeString label, bool test);

    void SetHighlighted(bool highlighted) { _highlighted = highlighted; }
    bool IsHighlighted() const { return _highlighted; }

    void Draw(NoxRender& render) override;

private:
    NoxMathPlane _plane;
    NoxUnicodeString _label;
    bool _test;
    bool _highlighted = false;
    float _size = 0;
    float _ratio = 0;
    NoxGraphicAttributeSet _base;
    NoxGraphicAttributeSet _highlight;
};

class NoxApfCubeFaceRep final : public Nox3DRep {
    NOX_CLASS(NoxApfCubeFaceRep, Nox3DRep);

    NoxApfCubeFaceRep(const NoxMathPlane& plane, const NoxUnicodeString& label, bool test);

    const NoxUnicodeString& GetLabel() const { return _label; }
    void SetHighlighted(bool highlighted) { _primitive->SetHighlighted(highlighted); }
    bool IsHighlighted() const { return _primitive->IsHighlighted(); }

    void DrawShading(NoxRender& render) override;

private:
    NoxUnicodeString _label;
    NoxHandle<NoxApfCubeFaceGP> _primitive;
};

/// Stands for the cube in the editor's interactive set. Its own bag turns the cube about the target by the rotation of
/// the editor's model matrix.
class NoxApfViewSelector3DISO final : public NoxBaseUnknown {
    NOX_CLASS(NoxApfViewSelector3DISO, NoxBaseUnknown);

    /// The cube bag is borrowed; null builds nothing.
    explicit NoxApfViewSelector3DISO(Nox3DBagRep* cubeBag);
    ~NoxApfViewSelector3DISO() override;

    /// Stamped with this object. The visualization owns it from then on.
    Nox3DBagRep* GetRepForVisu();
    /// Null forgets both bags; answers the former cube bag.
    Nox3DBagRep* SetCubeBag(Nox3DBagRep* cubeBag);
    /// Turns the cube about `target` by the rotation of the current editor's model matrix.
    void TurnAbout(const NoxMathPoint& target);

private:
    void BuildOwnBag();

    NoxWeak<Nox3DBagRep> _cubeBag;
    NoxWeak<Nox3DBagRep> _ownBag;
};

/// The visualization of NoxApfViewSelector3DISO.
class NoxApfExt3DVisuISO final : public NoxExtIVisu, public NoxI3DGeoVisu {
    NOX_CLASS(NoxApfExt3DVisuISO, NoxBaseUnknown, NoxExtIVisu, NoxI3DGeoVisu);

    NoxRep* BuildRep() override;
    void UnreferenceRep() override;
};

/// The view-selector cube around the target of the current 3D viewer: six faces, each labelled with the standard view
/// that looks along its inward normal, drawn only while highlighted, and which apply that view when chosen.
class NoxApfCubicViewManager : public NoxCommand {
    NOX_CLASS(NoxApfCubicViewManager, NoxCommand);

    NoxApfCubicViewManager(NoxCommand* father, NoxFrmEditor* editor);
    ~NoxApfCubicViewManager() override;

    /// Null where there is no cube, or once it is gone.
    std::array<NoxApfCubeFaceRep*, nox::cube::kFaceCount> GetFaces() const;
    /// Applies the face's standard view through the header "QuickView"; nothing for a face without label.
    void ApplyFace(NoxApfCubeFace face) const;
    /// Takes the cube out of the interactive set, and lets the camera go.
    virtual void CleanUp();

    NoxNotification* GetFaceChosenNotification() const { return _faceChosen.get(); }

protected:
    Nox3DViewer* GetViewer() const { return _viewer.get(); }
    Nox3DViewpoint* GetViewpoint() const;
    const NoxMathPoint& GetTarget() const { return _target; }
    /// Asks the interactive set to draw the cube anew.
    void Redraw() const;

private:
    void BuildCube();
    void FollowCamera();

    NoxHandle<NoxISO> _iso;
    NoxHandle<NoxNotification> _faceChosen;
    NoxWeak<Nox3DViewer> _viewer;
    NoxMathPoint _target;
    float _size = 0;
    NoxHandle<NoxApfViewSelector3DISO> _model;
    NoxWeak<Nox3DBagRep> _bag;
    std::array<NoxWeak<NoxApfCubeFaceRep>, nox::cube::kFaceCount> _faces;
    std::array<NoxUnicodeString, nox::cube::kFaceCount> _labels;
    NoxCallback _cameraCallback = 0;
};

/// Labels and their standard views, from the catalog "NoxStandardNamedViews".
namespace nox::cube {
/// The place text of the standard view whose camera looks the same way as `direction`; empty when none does.
NoxUnicodeString GetFaceLabel(const NoxMathVector& direction);
/// From 1, in the standard camera list; 0 when no view has that place text.
int GetCameraPosition(const NoxUnicodeString& placeText);
} // namespace nox::cube
