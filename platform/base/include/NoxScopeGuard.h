#pragma once

#include <utility>

/// Runs an action when the scope is left, however that happens: `NoxScopeGuard restore([&] { _busy = false; });`.
template <class Action>
class [[nodiscard]] NoxScopeGuard {
public:
    explicit NoxScopeGuard(Action action) : _action(std::move(action)) {}
    NoxScopeGuard(const NoxScopeGuard&) = delete;
    NoxScopeGuard& operator=(const NoxScopeGuard&) = delete;
    ~NoxScopeGuard() {
        if (_armed) {
            _action();
        }
    }

    void Dismiss() { _armed = false; }

private:
    Action _action;
    bool _armed = true;
};
