#pragma once

#include <optional>
#include <string>
#include <utility>

/// What became of something that the user tried on a widget: true when it was done.
class NoxGestureResult {
public:
    static NoxGestureResult Done() { return NoxGestureResult(std::nullopt); }
    static NoxGestureResult Refused(std::string reason) { return NoxGestureResult(std::move(reason)); }

    explicit operator bool() const { return !_reason; }

    /// A sentence that names the widget; empty when the gesture was done.
    std::string GetReason() const { return _reason.value_or(std::string()); }

private:
    explicit NoxGestureResult(std::optional<std::string> reason) : _reason(std::move(reason)) {}

    std::optional<std::string> _reason;
};
