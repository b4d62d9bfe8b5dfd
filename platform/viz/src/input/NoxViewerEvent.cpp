/*
 * Answers lookups by class name for what one viewer event carries: the pick, the device event, the
 * basic notification and attached objects.
 */
#include "NoxViewerEvent.h"

#include "NoxGestureNotifications.h"
#include "NoxPathElement.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"

#include <utility>

NoxViewerEvent::NoxViewerEvent(NoxViewer* viewer, NoxViewpoint* viewpoint, NoxHandle<NoxDeviceEvent> deviceEvent)
    : _viewer(viewer), _viewpoint(viewpoint), _deviceEvent(std::move(deviceEvent)) {}

NoxHandle<NoxBaseUnknown> NoxViewerEvent::FindObject(const char* className, NoxNotification* gesture) {
    const NoxVueNotification* const carrier = NoxCast<NoxVueNotification>(gesture);
    const NoxViewerEvent* const event = carrier ? NoxCast<NoxViewerEvent>(carrier->GetDataNotification()) : nullptr;
    // The name is tested here because a string_view cannot be made from a null pointer.
    return event && className ? event->FindObject(className) : nullptr;
}

NoxHandle<NoxBaseUnknown> NoxViewerEvent::FindObject(std::string_view className) const {
    if (className == NoxPathElement::ClassName()) {
        // Asked for by its exact name, the pick is the answer even when it is null.
        return _picked;
    }
    if (_deviceEvent && _deviceEvent->IsAKindOf(className)) {
        return _deviceEvent;
    }
    if (_basic && _basic->IsAKindOf(className)) {
        return _basic;
    }
    // Newest first, so a later object of the same class hides an earlier one.
    for (auto object = _attached.rbegin(); object != _attached.rend(); ++object) {
        if ((*object)->IsAKindOf(className)) {
            return *object;
        }
    }
    return nullptr;
}

void NoxViewerEvent::Attach(NoxHandle<NoxBaseUnknown> object) {
    if (object) {
        _attached.push_back(std::move(object));
    }
}
