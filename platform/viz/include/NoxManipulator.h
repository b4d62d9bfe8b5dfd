#pragma once

#include "NoxCommand.h"
#include "NoxWeak.h"

#include <cstdint>

class NoxRep;
class NoxViewer;
class NoxViewerEvent;
class NoxViewpoint;

namespace nox {
class GestureRouter;
}

/// Makes a representation a handle: the gestures on it are sent by the manipulator, to its father.
///
/// Manipulators are picked ahead of the model, even where it covers them. Of those under the pointer the innermost
/// wins, then the one drawn on top, and of two on one representation the older. A manipulator neither owns its
/// representation nor moves it.
class NOX_API NoxManipulator : public NoxCommand {
    NOX_CLASS(NoxManipulator, NoxCommand);

    /// What a drag does. Without motion the begin, the steps and the end are still sent.
    enum class ManipulationStyle {
        NoMotion = 0,
        AlongLine = 1,
        InPlane = 2,
        AboutPoint2D = 3,
        AboutLine = 4,
        AboutPoint = 5,
    };

    /// Without a representation, or once that is gone, it is never picked.
    NoxManipulator(NoxCommand* father, NoxString name, NoxRep* rep);
    ~NoxManipulator() override;

    /// Dooms it. It is picked no more.
    void Destroy() { RequestDelayedDestruction(); }

    NoxRep* GetGrabbableRep() const;

    /// Sent at each press by the manipulator hit, then by the viewer's manipulator-to-activate. It climbs no father:
    /// only a callback that names the sender receives it.
    static NoxNotification* GetRAZActivate();

    /// Answers for any gesture made in a viewer, also on another manipulator.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;

    /// Where it was last touched; null before that.
    NoxViewer* GetViewer() const { return _viewer.get(); }
    NoxViewpoint* GetViewpoint() const { return _viewpoint.get(); }

protected:
    /// Each sends its notification with the event as data. A step that answers false has sent nothing.
    virtual void BeginManipulate(NoxViewerEvent& event);
    virtual bool Manipulate(NoxViewerEvent& event);
    virtual void EndManipulate(NoxViewerEvent& event);

    /// Sends a gesture to the father. From a viewer that is not selectable it never goes on to the active command.
    void SendGesture(NoxNotification& gesture);

    void SetViewer(NoxViewer* viewer, NoxViewpoint* viewpoint);

    /// The second style, if there is one, for a drag that begins with Control held; else the first.
    static ManipulationStyle ChooseStyle(const NoxViewerEvent& begin, ManipulationStyle first,
                                         ManipulationStyle second);

private:
    friend class nox::GestureRouter;

    std::uint64_t _serial;
    NoxWeak<NoxRep> _rep;
    NoxWeak<NoxViewer> _viewer;
    NoxWeak<NoxViewpoint> _viewpoint;
};
