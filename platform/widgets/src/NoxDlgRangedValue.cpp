#include "NoxDlgRangedValue.h"

#include "NoxCheck.h"

#include <algorithm>
#include <cmath>

void NoxDlgRangedValue::SetRange(float minimum, float maximum, int stepCount) {
    if (!NOX_CHECK(std::isfinite(minimum) && std::isfinite(maximum) && minimum <= maximum && stepCount > 0)) {
        return;
    }
    _minimum = minimum;
    _maximum = maximum;
    _stepCount = stepCount;
    SetValue(_value);
}

void NoxDlgRangedValue::SetValue(float value, bool notify) {
    if (!std::isnan(value)) {
        _value = std::clamp(value, _minimum, _maximum);
    }
    if (notify) {
        NotifyValue();
    }
}

void NoxDlgRangedValue::SetDecimalCount(int decimals) {
    _digits = decimals;
    _digitsAreDecimals = true;
}

void NoxDlgRangedValue::SetSignificantDigits(int digits) {
    _digits = digits;
    _digitsAreDecimals = false;
}

std::optional<NoxUnicodeString> NoxDlgRangedValue::GetValueText() const {
    return _digitsAreDecimals ? NoxUnicodeString::FromFixed(_value, _digits)
                              : NoxUnicodeString::FromNumber(double{_value}, _digits);
}

double NoxDlgRangedValue::GetStep() const {
    return (double{_maximum} - _minimum) / _stepCount;
}

NoxGestureResult NoxDlgRangedValue::OnEnter(const NoxUnicodeString& value) {
    float entered = 0;
    if (!value.ConvertToNum(entered)) {
        return Refuse("takes a number, not \"" + value + "\"");
    }
    SetValue(ValueForEntry(std::clamp(entered, _minimum, _maximum)), true);
    return NoxGestureResult::Done();
}

void NoxDlgSlider::NotifyValue() {
    Notify(GetDragNotification());
    Notify(GetModifyNotification());
}

float NoxDlgSlider::ValueForEntry(float entered) const {
    const double minimum = GetMinimum();
    const double step = GetStep();
    return step > 0 ? static_cast<float>(minimum + std::round((entered - minimum) / step) * step) : entered;
}

NoxDlgSpinner::NoxDlgSpinner(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgRangedValue(parent, name, style) {
    AddControl("Up", [this] { StepBy(1); });
    AddControl("Down", [this] { StepBy(-1); });
}

void NoxDlgSpinner::NotifyValue() {
    Notify(GetModifyNotification());
}

void NoxDlgSpinner::StepBy(int steps) {
    const NoxHandle<NoxDialog> keepAlive(this);
    SetValue(static_cast<float>(std::clamp<double>(GetValue() + steps * GetStep(), GetMinimum(), GetMaximum())));
    Notify(GetButtonDownNotification());
    NotifyValue();
    Notify(GetButtonUpNotification());
}
