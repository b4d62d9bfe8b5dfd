#pragma once

#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxMathFwd.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "NoxRep.h"
#include "NoxWeak.h"

#include <vector>

class Nox3DManipulator;
class Nox3DViewpoint;
class NoxFrmWindow;
class NoxViewer;

/// Shows, in a 3D viewpoint, a mirror plane that the user picks and the reflection in it of the surfaces shown: a
/// translucent square with a grid, a box behind it that writes depth only, and mirrored bags that share the leaves of
/// the displayed geometry. Dragging the grid moves the mirror along its normal. While the eye is on the side that the
/// plane faced when it was picked, only the square, opaque, and the grid are shown.
///
/// It asks for its plane with the header "PlaneAcquisition" and turns the view with "ReverseView". The window that made
/// it ends it by asking for its delayed destruction; it takes away all that it built, but leaves the viewpoint's
/// clipping as it set it.
class NOX_API NoxMirrorDisplayCmd final : public NoxCommand {
    NOX_CLASS(NoxMirrorDisplayCmd, NoxCommand);

public:
    explicit NoxMirrorDisplayCmd(Nox3DViewpoint& viewpoint);
    ~NoxMirrorDisplayCmd() override;

    /// Where the mirror is and which way its normal faces the eye that picked it; (0, 0, 0) and X before a plane came.
    const NoxMathPoint& GetOrigin() const { return _origin; }
    const NoxMathVector& GetEyeNormal() const { return _eyeNormal; }
    /// Whether the simple display is shown, the eye being on the side of the eye normal.
    bool IsFront() const { return _front; }
    /// What is added to the viewpoint: the square and its grid, the mask, and the mirrored bags.
    std::vector<NoxRep*> GetPlaneReps() const;
    std::vector<NoxRep*> GetMaskReps() const;
    std::vector<NoxRep*> GetCopies() const;

private:
    void PlaneSelected(const NoxEvent& event);
    void ViewerUpdated();
    void BeginDrag();
    void Drag();
    void EndDrag();

    /// The mirror through the point nearest the scene's centre on this plane.
    void Place(const NoxMathPlane& plane);
    void PlaceFrame();
    void Build();
    void BuildFace(Nox3DViewpoint& viewpoint);
    void BuildHandle(Nox3DViewpoint& viewpoint);
    void BuildMirrorImage(Nox3DViewpoint& viewpoint);
    void CleanUp();
    /// A new grid on the square, placed by `moved`, in the viewpoint.
    void ShowMovingGrid(const NoxMathTransformation& moved);
    NoxMathTransformation GetDragTransformation() const;

    NoxWeak<NoxFrmWindow> _window;
    NoxWeak<NoxViewer> _viewer;
    NoxWeak<Nox3DViewpoint> _viewpoint;
    NoxWeak<NoxCallbackManager> _layoutEvents;
    NoxCallback _planeSubscription = 0;
    NoxCallback _updateSubscription = 0;

    /// The bounds of the scene when the plane came.
    NoxMathPoint _center;
    double _radius = 0;
    NoxMathPoint _origin;
    NoxMathVector _eyeNormal{1, 0, 0};
    /// (u, v, N) is right-handed, N pointing away from the eye that picked the plane.
    NoxMathVector _first{1, 0, 0};
    NoxMathVector _second{1, 0, 0};
    NoxMathVector _normal{1, 0, 0};
    double _halfWidth = 0;
    double _halfHeight = 0;
    double _halfDepth = 0;
    bool _front = false;

    std::vector<NoxOwnedRep<Nox3DRep>> _copies;
    std::vector<NoxOwnedRep<Nox3DRep>> _planeReps;
    std::vector<NoxOwnedRep<Nox3DRep>> _mask;
    NoxWeak<Nox3DManipulator> _manipulator;
    NoxOwnedRep<Nox3DCustomRep> _movingGrid;
};
