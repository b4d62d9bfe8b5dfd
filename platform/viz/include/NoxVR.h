#pragma once

#include "NoxCommand.h"
#include "NoxMathTransformation.h"
#include "NoxString.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

/// A simulated 3D input device, such as a space mouse. Its drivers are installed by the program that stands for the
/// device's daemon; each event carries sixteen values, a 4 by 4 matrix by columns with the translation last.
using NoxVRValues = std::array<float, 16>;

class NOX_API NoxVRManager : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxVRManager, NoxBaseUnknown);

public:
    struct Driver {
        NoxString name;
        std::vector<NoxString> events;
    };

    /// What the drivers are now.
    const std::vector<Driver>& GetDriverList() const;

    /// For the whole process.
    static void InstallDriver(Driver driver);
    static void RemoveDrivers();

    /// What a device sends. Of each event only the newest waits for the next idle.
    static void Post(std::string_view event, const NoxVRValues& values);
};

/// Hands the newest values of an event to a callback, once at each idle that follows a post.
class NOX_API NoxVRDispatcherOnIdle : public NoxCommand {
    NOX_CLASS(NoxVRDispatcherOnIdle, NoxCommand);

public:
    NoxVRDispatcherOnIdle();
    ~NoxVRDispatcherOnIdle() override;

    void Follow(NoxString event, std::function<void(const NoxVRValues&)> callback);

private:
    void Dispatch();

    NoxString _event;
    std::function<void(const NoxVRValues&)> _callback;
    std::uint64_t _delivered = 0;
};

/// Turns a device's increment into a motion of the model, about and along a frame.
class NOX_API NoxIncrementCalibration : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxIncrementCalibration, NoxBaseUnknown);

public:
    /// Where the motion happens: its turns are about this frame's origin and its shifts along its axes.
    void SetModelFrame(const NoxMathTransformation& frame) { _frame = frame; }
    /// Model units for one unit of the device, along each axis of the frame.
    void SetScaleFactors(double x, double y, double z) { _factors = {x, y, z}; }
    /// Mode 1 takes the device's up and right as these directions of the model; mode 0 as the frame's.
    void SetMode(int mode, const NoxMathDirection& up, const NoxMathDirection& right);
    int GetMode() const { return _mode; }

    NoxMathTransformation Calibrate(const NoxVRValues& increment) const;

private:
    NoxMathTransformation _frame;
    std::array<double, 3> _factors{1, 1, 1};
    int _mode = 0;
    NoxMath3x3Matrix _orientation;
};

/// Whether the device moves the compass placed in the model. Off by default.
NOX_API bool NoxGetMoveCompassWithVR();
NOX_API void NoxSetMoveCompassWithVR(bool on);
