#pragma once

#include "NoxBaseUnknown.h"

#include <memory>

namespace nox {
/// Expires when the object starts to die.
NOX_API std::weak_ptr<void> WatchLife(const NoxBaseUnknown& object);
} // namespace nox

/// Refers to an object without keeping it alive. It reads null from just before the object's destructor runs, so it
/// never confuses a dead object with a new one at the same address.
template <class T>
class NoxWeak {
public:
    NoxWeak() = default;
    NoxWeak(T* object) : _object(object) {
        if (object) {
            _life = nox::WatchLife(*object);
        }
    }
    NoxWeak(const NoxHandle<T>& object) : NoxWeak(object.get()) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    NoxHandle<T> lock() const { return get(); }
    T* operator->() const {
        if (_life.expired()) {
            nox::ThrowNullHandle();
        }
        return _object;
    }
    explicit operator bool() const { return !_life.expired(); }
    void reset() { *this = {}; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};
