#pragma once

#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "NoxWeak.h"

#include <memory>
#include <vector>

class NoxFrmLayout;
class NoxFrmWindow;
class NoxViewer;
class NoxVq2DCircleSlider;

/// The camera of one window, as the view-angle agent first met it.
class NoxVqViewpointState {
public:
    NoxVqViewpointState(float angle, float focus, const NoxMathPointf& origin, NoxProjectionType projection,
                        const NoxMathDirectionf& sight, const NoxMathDirectionf& up);
    virtual ~NoxVqViewpointState() = default;

    /// Read from a camera.
    static std::unique_ptr<NoxVqViewpointState> Of(const Nox3DViewpoint& viewpoint);
    /// Gives the camera back, as one modification.
    void ApplyTo(Nox3DViewpoint& viewpoint) const;

    float GetAngle() const { return _angle; }
    float GetFocus() const { return _focus; }
    NoxProjectionType GetProjectionType() const { return _projection; }

private:
    float _angle;
    float _focus;
    NoxMathPointf _origin;
    NoxProjectionType _projection;
    NoxMathDirectionf _sight;
    NoxMathDirectionf _up;
};

/// The work of NoxViewAngleAgent: it follows the current window, moves the slider to its viewer, turns the slider's
/// value into a dolly zoom of the window's camera and remembers the first camera of each window.
///
/// It holds windows, viewer and viewpoint weakly, and lets go of all three, and of the slider's viewer, as soon as the
/// window that it works on closes.
class NoxViewAngleManipulator final : public NoxCommand {
    NOX_CLASS(NoxViewAngleManipulator, NoxCommand);

    explicit NoxViewAngleManipulator(NoxCommand* father);
    ~NoxViewAngleManipulator() override;

    NoxVq2DCircleSlider* GetSlider() const { return _slider.get(); }
    /// Null once the window that the agent works on is gone.
    Nox3DViewpoint* GetViewpoint() const { return _viewpoint.get(); }
    float GetAngle() const { return _angle; }
    float GetFocus() const { return _focus; }
    NoxProjectionType GetProjectionType() const { return _projection; }
    /// The windows met and still open, oldest first.
    std::vector<NoxFrmWindow*> GetWindows() const;

    void SetProjectionType(NoxProjectionType projection);
    void ReturnToInitialState() const;
    void SendEnd();
    NoxNotification* GetEndNotification() const { return _end.get(); }

    /// Takes the slider away and lets the notifications go. For the agent, before it is destroyed.
    void CleanUp();

private:
    void TakeWindow(NoxFrmWindow* window);
    void Remember(NoxFrmWindow& window, const Nox3DViewpoint& viewpoint);
    void ReadCamera(const Nox3DViewpoint& viewpoint);
    void BindSlider();
    void Redraw() const;

    void OnViewerActivated();
    void OnWindowDeleted();
    void ApplyAngle();

    NoxWeak<NoxFrmLayout> _layout;
    NoxWeak<NoxFrmWindow> _currentWindow;
    NoxWeak<NoxFrmWindow> _previousWindow;
    NoxWeak<NoxViewer> _viewer;
    NoxWeak<Nox3DViewpoint> _viewpoint;
    NoxWeak<NoxVq2DCircleSlider> _slider;
    /// Parallel lists: the first camera of each window.
    std::vector<NoxWeak<NoxFrmWindow>> _windows;
    std::vector<std::unique_ptr<NoxVqViewpointState>> _states;
    NoxCallback _activationCallback = 0;
    NoxCallback _deletionCallback = 0;
    NoxProjectionType _projection = NoxProjectionType::Perspective;
    float _angle = 0;
    float _focus = 0;

    NoxHandle<NoxNotification> _begin;
    NoxHandle<NoxNotification> _modification;
    NoxHandle<NoxNotification> _end;
    NoxHandle<NoxNotification> _projectionChange;
};
