#pragma once

#include "NoxMathPoint.h"
#include "NoxMathTransformation.h"
#include "NoxMouseEvent.h"
#include "NoxNotification.h"
#include "NoxWeak.h"

#include <string_view>
#include <vector>

class NoxViewer;
class NoxViewpoint;

/// The increment of one drag step, in viewpoint coordinates. A drag accumulates as step * total.
class NOX_API NoxTransformationNotification : public NoxNotification {
    NOX_CLASS(NoxTransformationNotification, NoxNotification);

    const NoxMathTransformation& GetTransformation() const { return _transformation; }
    void SetTransformation(const NoxMathTransformation& transformation) { _transformation = transformation; }

private:
    NoxMathTransformation _transformation;
};

class NOX_API NoxTransformation2DNotification : public NoxNotification {
    NOX_CLASS(NoxTransformation2DNotification, NoxNotification);

    const NoxMathTransformation2D& GetTransformation() const { return _transformation; }
    void SetTransformation(const NoxMathTransformation2D& transformation) { _transformation = transformation; }

private:
    NoxMathTransformation2D _transformation;
};

/// The line of sight under the pointer in a 3D viewpoint, from near to far.
class NOX_API NoxIndicationSegment : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxIndicationSegment, NoxBaseUnknown);

    NoxIndicationSegment(const NoxMathPoint& first, const NoxMathPoint& second) : _first(first), _second(second) {}

    const NoxMathPoint& GetFirstPoint() const { return _first; }
    const NoxMathPoint& GetSecondPoint() const { return _second; }

private:
    NoxMathPoint _first;
    NoxMathPoint _second;
};

/// The point under the pointer in a 2D viewpoint.
class NOX_API Nox2DIndication : public virtual NoxBaseUnknown {
    NOX_CLASS(Nox2DIndication, NoxBaseUnknown);

    explicit Nox2DIndication(const NoxMathPoint2D& point) : _point(point) {}

    const NoxMathPoint2D& GetPoint() const { return _point; }

private:
    NoxMathPoint2D _point;
};

/// The data of a gesture made in a viewer. It travels in the gesture's notification.
class NOX_API NoxViewerEvent : public NoxNotification {
    NOX_CLASS(NoxViewerEvent, NoxNotification);

    NoxViewerEvent(NoxViewer* viewer, NoxViewpoint* viewpoint, NoxHandle<NoxDeviceEvent> deviceEvent);

    /// The answer to SendCommandSpecificObject for a gesture; null when the notification carries no viewer event.
    static NoxHandle<NoxBaseUnknown> FindObject(const char* className, NoxNotification* gesture);

    /// What the event has of that class, or null:
    /// - "NoxPathElement": the picked objects;
    /// - "NoxMouseEvent", "NoxTransformationNotification"...: the device event or the basic notification;
    /// - "NoxIndicationSegment", "Nox2DIndication" and the hit data of the pick: what was attached.
    NoxHandle<NoxBaseUnknown> FindObject(std::string_view className) const;

    /// Null once they are gone.
    NoxViewer* GetViewer() const { return _viewer.get(); }
    NoxViewpoint* GetViewpoint() const { return _viewpoint.get(); }

    NoxDeviceEvent* GetDeviceEvent() const { return _deviceEvent.get(); }

    /// The path of the model under the pointer, manipulators aside, or the NoxSO of a trap; FindObject answers it. Null
    /// in empty space.
    void SetPicked(NoxHandle<NoxBaseUnknown> picked) { _picked = std::move(picked); }

    NoxNotification* GetBasicNotification() const { return _basic.get(); }
    void SetBasicNotification(NoxHandle<NoxNotification> basic) { _basic = std::move(basic); }

    /// Of two objects of one class, the later is found. Null is ignored.
    void Attach(NoxHandle<NoxBaseUnknown> object);

private:
    NoxWeak<NoxViewer> _viewer;
    NoxWeak<NoxViewpoint> _viewpoint;
    NoxHandle<NoxDeviceEvent> _deviceEvent;
    NoxHandle<NoxBaseUnknown> _picked;
    NoxHandle<NoxNotification> _basic;
    std::vector<NoxHandle<NoxBaseUnknown>> _attached;
};
