#pragma once

#include "NoxDialog.h"

#include <optional>
#include <string_view>

/// A number within a range, at first 0 within 0 to 10 in 10 steps. A value is clamped to the range but never rounded
/// to a step: only dragging and stepping move by steps.
class NOX_API NoxDlgRangedValue : public NoxDialog {
    NOX_CLASS(NoxDlgRangedValue, NoxDialog);
    using NoxDialog::NoxDialog;

    /// A range that is reversed, not finite or without a step is refused.
    void SetRange(float minimum, float maximum, int stepCount);
    float GetMinimum() const { return _minimum; }
    float GetMaximum() const { return _maximum; }

    float GetValue() const { return _value; }
    void SetValue(float value, bool notify = false);

    /// The two ways of writing the value, like "%.Nf" and "%.Ng". At first it has six significant digits.
    void SetDecimalCount(int decimals);
    void SetSignificantDigits(int digits);

    std::optional<NoxUnicodeString> GetValueText() const override;

protected:
    double GetStep() const;

    /// Sends what tells of a new value.
    virtual void NotifyValue() = 0;
    /// What the user's entering of a number comes to.
    virtual float ValueForEntry(float entered) const { return entered; }

    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

private:
    float _minimum = 0;
    float _maximum = 10;
    int _stepCount = 10;
    float _value = 0;
    int _digits = 6;
    bool _digitsAreDecimals = false;
};

NOX_NOTIFICATION(NoxDlgSliderDragNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgSliderModifyNotification, NoxNotification);

/// Entering a number drags the slider to the nearest step; it sends drag, then modify.
class NOX_API NoxDlgSlider : public NoxDlgRangedValue {
    NOX_CLASS(NoxDlgSlider, NoxDlgRangedValue);
    using NoxDlgRangedValue::NoxDlgRangedValue;

    NoxNotification* GetDragNotification() { return NotificationOf<NoxDlgSliderDragNotification>(); }
    NoxNotification* GetModifyNotification() { return NotificationOf<NoxDlgSliderModifyNotification>(); }

    std::string_view GetKind() const override { return "slider"; }

protected:
    void NotifyValue() override;
    float ValueForEntry(float entered) const override;
};

NOX_NOTIFICATION(NoxDlgSpinnerModifyNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgSpinnerButtonDownNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgSpinnerButtonUpNotification, NoxNotification);

/// Entering a number types it and sends modify. Its controls "Up" and "Down" move one step, and send button-down,
/// modify and button-up.
class NOX_API NoxDlgSpinner : public NoxDlgRangedValue {
    NOX_CLASS(NoxDlgSpinner, NoxDlgRangedValue);

    NoxDlgSpinner(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);

    NoxNotification* GetModifyNotification() { return NotificationOf<NoxDlgSpinnerModifyNotification>(); }
    NoxNotification* GetButtonDownNotification() { return NotificationOf<NoxDlgSpinnerButtonDownNotification>(); }
    NoxNotification* GetButtonUpNotification() { return NotificationOf<NoxDlgSpinnerButtonUpNotification>(); }

    std::string_view GetKind() const override { return "spinner"; }

protected:
    void NotifyValue() override;

private:
    void StepBy(int steps);
};
