#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathPoint.h"
#include "NoxPixel.h"

#include <cstdint>

/// The keys held during a gesture: any of NoxMouseEvent::kShift and NoxMouseEvent::kControl.
using NoxModifiers = std::uint32_t;

/// What an input device reported.
class NOX_API NoxDeviceEvent : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxDeviceEvent, NoxBaseUnknown);
};

class NOX_API NoxMouseEvent : public NoxDeviceEvent {
    NOX_CLASS(NoxMouseEvent, NoxDeviceEvent);

    static constexpr NoxModifiers kShift = 1;
    static constexpr NoxModifiers kControl = 4;

    /// The bits of the button state.
    static constexpr std::uint32_t kViewButton = 1;
    static constexpr std::uint32_t kSelectButton = 2;

    explicit NoxMouseEvent(const NoxMathPoint2Df& position, NoxModifiers modifiers = 0, std::uint32_t buttonState = 0)
        : _position(position), _modifiers(modifiers), _buttonState(buttonState) {}

    /// In pixels from the top left of the viewer. During a drag it may lie outside.
    const NoxMathPoint2Df& GetPosition() const { return _position; }
    NoxPixel GetPixel() const { return NoxPixel::Containing(_position); }

    NoxModifiers GetModifiers() const { return _modifiers; }
    bool IsShiftDown() const { return (_modifiers & kShift) != 0; }
    bool IsControlDown() const { return (_modifiers & kControl) != 0; }

    std::uint32_t GetButtonState() const { return _buttonState; }

private:
    NoxMathPoint2Df _position;
    NoxModifiers _modifiers;
    std::uint32_t _buttonState;
};
