/*
 * Keeps the latest values posted under each event name and hands them to followers when the
 * application is idle. Post stamps the values with a rising serial, Follow notes the serial
 * already there, and Dispatch calls back only for a higher one. Managers and dispatchers share one
 * set of devices. The calibration turns an increment into a transformation.
 */
#include "NoxVR.h"

#include "NoxApplication.h"
#include "NoxImmortal.h"

#include <map>
#include <string>

namespace {

struct Posted {
    NoxVRValues values{};
    std::uint64_t serial = 0;
};

struct Devices {
    std::vector<NoxVRManager::Driver> drivers;
    std::map<std::string, Posted, std::less<>> posted;
    std::uint64_t serial = 0;
    bool movesCompass = false;
};

Devices& GetDevices() {
    return NoxImmortal<Devices>();
}

} // namespace

const std::vector<NoxVRManager::Driver>& NoxVRManager::GetDriverList() const {
    return GetDevices().drivers;
}

void NoxVRManager::InstallDriver(Driver driver) {
    GetDevices().drivers.push_back(std::move(driver));
}

void NoxVRManager::RemoveDrivers() {
    GetDevices().drivers.clear();
    // The serial is not reset, so values posted later still count as newer than what a dispatcher
    // has delivered.
    GetDevices().posted.clear();
}

void NoxVRManager::Post(std::string_view event, const NoxVRValues& values) {
    Devices& devices = GetDevices();
    devices.posted[std::string(event)] = {values, ++devices.serial};
}

NoxVRDispatcherOnIdle::NoxVRDispatcherOnIdle() : NoxCommand(nullptr, "VRDispatcherOnIdle") {
    if (NoxApplication* const application = NoxApplication::MainApplication()) {
        application->Subscribe(NoxSubscriptionKind::Idle, this, [this] { Dispatch(); });
    }
}

NoxVRDispatcherOnIdle::~NoxVRDispatcherOnIdle() {
    if (NoxApplication* const application = NoxApplication::MainApplication()) {
        application->RemoveSubscribe(NoxSubscriptionKind::Idle, this);
    }
}

void NoxVRDispatcherOnIdle::Follow(NoxString event, std::function<void(const NoxVRValues&)> callback) {
    _event = std::move(event);
    _callback = std::move(callback);
    const auto found = GetDevices().posted.find(std::string_view(_event));
    // Values posted before this call count as delivered; 0 lies below the first serial, which is
    // 1.
    _delivered = found == GetDevices().posted.end() ? 0 : found->second.serial;
}

void NoxVRDispatcherOnIdle::Dispatch() {
    const auto found = GetDevices().posted.find(std::string_view(_event));
    if (!_callback || found == GetDevices().posted.end() || found->second.serial <= _delivered) {
        return;
    }
    // Marked and copied before the call, since the callback may itself call Follow or
    // RemoveDrivers and replace what is in use. Of three posts between two idles, only the last
    // arrives.
    _delivered = found->second.serial;
    const NoxVRValues values = found->second.values;
    const auto callback = _callback;
    callback(values);
}

void NoxIncrementCalibration::SetMode(int mode, const NoxMathDirection& up, const NoxMathDirection& right) {
    _mode = mode;
    // The device's X is right, Y up and Z towards the user.
    _orientation = NoxMath3x3Matrix(NoxMathVector(right), NoxMathVector(up), NoxMathVector(right).Cross(up));
}

NoxMathTransformation NoxIncrementCalibration::Calibrate(const NoxVRValues& increment) const {
    const auto value = [&](int index) { return increment[static_cast<std::size_t>(index)]; };
    NoxMath3x3Matrix turn;
    NoxMathVector shift;
    for (int column = 0; column < 3; ++column) {
        NoxMathVector axis;
        for (int row = 0; row < 3; ++row) {
            // The first three of each four values form an axis, and the shift starts at 12: column
            // 1, row 2 reads index 6.
            axis[row] = value(4 * column + row);
        }
        turn.SetColumn(column, axis);
        shift[column] = value(12 + column) * _factors[static_cast<std::size_t>(column)];
    }
    const NoxMath3x3Matrix frame = _mode == 1 ? _orientation : _frame.GetMatrix();
    // In mode 1, parallel up and right directions leave a frame with no inverse; the answer is
    // then a default transformation.
    const std::optional<NoxMath3x3Matrix> toFrame = frame.TryInverse();
    if (!toFrame) {
        return {};
    }
    const NoxMath3x3Matrix turned = frame * turn * *toFrame;
    const NoxMathPoint center = _frame * NoxMathO;
    // Turns about the origin of _frame first, in mode 1 too, and then shifts.
    return NoxMathTransformation(NoxMathVector(frame * shift)) * NoxMathTransformation::About(center, turned);
}

bool NoxGetMoveCompassWithVR() {
    return GetDevices().movesCompass;
}

void NoxSetMoveCompassWithVR(bool on) {
    GetDevices().movesCompass = on;
}
