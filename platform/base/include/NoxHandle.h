#pragma once

#include "NoxApi.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

class NoxBaseUnknown;

namespace nox {
[[noreturn]] NOX_API void ThrowNullHandle();

/// Tells the object model that a new object is whole, which lets its queries use what they learned before.
template <class T>
void MarkComplete(T* object);
} // namespace nox

/// Holds one reference to a counted object. Making a handle from a pointer adds a reference; NoxNew and NoxAdopt take
/// over one that exists. Dereferencing a null handle throws NoxInternalError.
template <class T>
class NoxHandle {
public:
    NoxHandle() = default;
    NoxHandle(std::nullptr_t) {}
    NoxHandle(T* object) : _object(object) {
        if (_object) {
            _object->AddRef();
        }
    }
    NoxHandle(const NoxHandle& other) : NoxHandle(other._object) {}
    NoxHandle(NoxHandle&& other) noexcept : _object(other.detach()) {}

    template <class U>
    NoxHandle(NoxHandle<U> other) requires std::convertible_to<U*, T*> : _object(other.detach()) {}

    ~NoxHandle() { reset(); }

    /// The former object is released last, so its destructor already sees the new value.
    NoxHandle& operator=(NoxHandle other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_object) {
            nox::ThrowNullHandle();
        }
        return *_object;
    }
    explicit operator bool() const { return _object != nullptr; }

    void reset() {
        if (T* const object = detach()) {
            object->Release();
        }
    }

    /// Hands the reference over to the caller.
    [[nodiscard]] T* detach() { return std::exchange(_object, nullptr); }

    friend bool operator==(const NoxHandle& left, const NoxHandle& right) { return left._object == right._object; }
    friend bool operator==(const NoxHandle& left, const T* right) { return left._object == right; }
    friend bool operator==(const NoxHandle& left, std::nullptr_t) { return !left._object; }

private:
    template <class U>
    friend NoxHandle<U> NoxAdopt(U* object);

    T* _object = nullptr;
};

/// Takes over a reference that the caller owns.
template <class T>
NoxHandle<T> NoxAdopt(T* object) {
    NoxHandle<T> handle;
    handle._object = object;
    return handle;
}

template <class T, class... Arguments>
NoxHandle<T> NoxNew(Arguments&&... arguments) {
    T* const object = new T(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_convertible_v<T*, NoxBaseUnknown*>) {
        nox::MarkComplete(object);
    }
    return NoxAdopt(object);
}

template <class T>
struct std::hash<NoxHandle<T>> {
    std::size_t operator()(const NoxHandle<T>& handle) const noexcept { return std::hash<T*>()(handle.get()); }
};
