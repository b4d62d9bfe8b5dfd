/*
 * Holds a number, bytes, text or nothing, with a tag that says which. The constructors set tag and
 * value together and no method changes either alone, so GetKind agrees with what the variant
 * holds.
 */
#pragma once

#include "NoxUnicodeString.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

/// A value that knows its own kind. Extracting it as another kind gives nothing.
class CORBAAny {
public:
    // The numbers are not variant indices: Text is 14 but sits at index 3.
    enum class Kind { Empty = 0, Unsigned = 5, Bytes = 11, Text = 14 };
    using Bytes = std::vector<std::uint8_t>;

    CORBAAny() = default;
    explicit CORBAAny(std::uint32_t value) : _kind(Kind::Unsigned), _value(value) {}
    explicit CORBAAny(Bytes value) : _kind(Kind::Bytes), _value(std::move(value)) {}
    explicit CORBAAny(NoxUnicodeString value) : _kind(Kind::Text), _value(std::move(value)) {}

    Kind GetKind() const { return _kind; }

    std::optional<std::uint32_t> AsUnsigned() const { return As<std::uint32_t>(); }
    std::optional<Bytes> AsBytes() const { return As<Bytes>(); }
    std::optional<NoxUnicodeString> AsText() const { return As<NoxUnicodeString>(); }

private:
    template <class T>
    std::optional<T> As() const {
        // A mismatch gives a null pointer instead of an exception; a match is copied out.
        const T* const value = std::get_if<T>(&_value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    Kind _kind = Kind::Empty;
    std::variant<std::monostate, std::uint32_t, Bytes, NoxUnicodeString> _value;
};
