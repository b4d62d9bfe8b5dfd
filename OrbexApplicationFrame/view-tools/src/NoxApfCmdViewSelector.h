#pragma once

#include "NoxApfCubicViewManager.h"
#include "NoxMathPoint.h"
#include "NoxMathTransformation.h"
#include "NoxStateCommand.h"

class Nox2DViewpoint;
class NoxIndicator;

/// The cube as the mouse chooses its faces: seen from the centre of the view, the cursor points at a side face; near
/// the centre it takes the face seen from the front, or the one behind it when the view is exactly that standard view.
/// Directions are projected into the overlay, with the viewer's size at construction.
class NoxApfCubicViewPicker final : public NoxApfCubicViewManager {
    NOX_CLASS(NoxApfCubicViewPicker, NoxApfCubicViewManager);

    NoxApfCubicViewPicker(NoxCommand* father, NoxFrmEditor* editor);

    /// Takes the viewer's input, while the viewer and its overlay live.
    void InstallIndicator();
    /// Gives the viewer its former indicator back.
    void RemoveIndicator();
    void Unhighlight();
    void CleanUp() override;

    /// The face that a cursor at this overlay point chooses.
    NoxApfCubeFace PickAt(const NoxMathPoint2D& cursor);

private:
    void Project();
    void FindFrontFace();
    NoxApfCubeFace Pick() const;
    void TakeCursor(NoxNotification* gesture);
    void Highlight(NoxApfCubeFace face);
    void OnMove(NoxCommand* sender, NoxNotification* gesture);
    void OnClick(NoxCommand* sender, NoxNotification* gesture);
    void OnViewerDeath();

    NoxWeak<NoxIndicator> _indicator;
    NoxWeak<NoxIndicator> _previousIndicator;
    NoxWeak<Nox2DViewpoint> _overlay;
    NoxMathPoint2D _cursor;
    NoxMathPoint2Df _centre;
    std::array<NoxMathVector2Df, nox::cube::kFaceCount> _faceVectors{};
    float _width = 0;
    float _height = 0;
    NoxApfCubeFace _frontFace = NoxApfCubeFace::None;
    bool _exactView = false;
    NoxMathTransformation _rotation;
    NoxApfCubeFace _highlighted = NoxApfCubeFace::None;
    std::vector<NoxRouteId> _routes;
};

/// Makes the current 3D viewer a view selector until a click applies the standard view of a face of the cube. One runs
/// at a time: a second one goes at once, and the running one ends when it is activated again.
class NoxApfCmdViewSelector final : public NoxStateCommand {
    NOX_CLASS(NoxApfCmdViewSelector, NoxStateCommand);

    NoxApfCmdViewSelector();
    ~NoxApfCmdViewSelector() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

    /// Null before the graph is built and after the end.
    NoxApfCubicViewPicker* GetPicker() const { return _picker.get(); }

private:
    void DropPicker();

    NoxWeak<NoxApfCubicViewPicker> _picker;
    NoxAcquisitionAgent* _exitAgent = nullptr;
    /// Only the command that raised the process-wide flag lowers it.
    bool _raisedFlag = false;
};
