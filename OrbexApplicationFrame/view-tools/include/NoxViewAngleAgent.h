#pragma once

#include "Nox3DViewpoint.h"
#include "NoxApi.h"
#include "NoxCommand.h"
#include "NoxNotification.h"
#include "NoxWeak.h"

#include <cstdint>

class NoxViewAngleManipulator;

/// What the view-angle agent tells its father. They carry nothing: a receiver reads the agent.
NOX_NOTIFICATION(NoxVqAngleBeginModifNotif, NoxNotification);
/// Each change of the angle, once the camera has followed it.
NOX_NOTIFICATION(NoxVqAngleModificationNotif, NoxNotification);
/// The end of a manipulation; `GetEndAngleModifyNotification` gives the very object.
NOX_NOTIFICATION(NoxVqAngleEndModifNotif, NoxNotification);
/// Kept for listeners that know it: it is never sent.
NOX_NOTIFICATION(NoxVqProjectionTypeModifNotif, NoxNotification);

/// Widens or narrows the perspective of the current window's 3D view with a circle slider drawn over its viewer, from
/// 1 to 80 degrees, while the target keeps its size on the screen: the camera moves along its sight so that the focus
/// distance times the tangent of the angle stays the same.
///
/// The slider follows the user from window to window. The agent remembers the camera that each window had when the
/// agent first met it, to give them all back on demand, and forgets a window that closes. Every operation does nothing
/// once the agent has been cleaned up.
class NOX_API NoxViewAngleAgent : public NoxCommand {
    NOX_CLASS(NoxViewAngleAgent, NoxCommand);

    /// The number is not used.
    explicit NoxViewAngleAgent(NoxString name, std::uint64_t unused = 0);
    /// Takes the slider out of the viewer.
    ~NoxViewAngleAgent() override;

    /// Moves the slider's cursor and label; the camera stays. With `notify` it sends the end notification.
    void SetViewAngle(float angle, int notify);
    /// The slider's value; 0 without a slider.
    float GetViewAngle() const;
    /// Starts the frame's "CylindricView" or "ConicView" command, and hides the slider in cylindric projection.
    void SetProjectionType(NoxProjectionType projection);
    /// Labels the slider with the focal length of a 24 mm high picture in place of the angle.
    void DisplayFocal(unsigned char focal);
    NoxNotification* GetEndAngleModifyNotification() const;
    /// Gives every window met, and still open, the camera that it had when the agent met it.
    void ViewAngleReturnToInitialState();

    /// Null once cleaned up.
    NoxViewAngleManipulator* GetImplementation() const { return _implementation.get(); }

private:
    NoxWeak<NoxViewAngleManipulator> _implementation;
};
