#pragma once

// The text of the light-weight files: lines of words, and the raw data that follows some of them.

#include "NoxFileReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nox_lgr {

/// The highest layer that a node may name; 0 is the lowest.
inline constexpr int kMaxLayer = 1023;

/// Whether a node of this layer is written with it. The reader refuses a layer out of range, so such a node is
/// written as on no layer.
inline constexpr bool NamesLayer(int layer, int none) {
    return layer != none && layer >= 0 && layer <= kMaxLayer;
}

/// The words of one line, read one at a time.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    std::optional<std::string_view> Next() {
        // A plain loop: a mesh's data is one long word, which a search for any of a set of characters would walk
        // with a call per character.
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        const char* position = _rest.data();
        const char* const end = position + _rest.size();
        while (position != end && blank(*position)) {
            ++position;
        }
        const char* const start = position;
        while (position != end && !blank(*position)) {
            ++position;
        }
        _rest = std::string_view(position, static_cast<std::size_t>(end - position));
        if (start == position) {
            return std::nullopt;
        }
        return std::string_view(start, static_cast<std::size_t>(position - start));
    }

    template <class T>
    std::optional<T> Number() {
        const std::optional<std::string_view> word = Next();
        if (!word) {
            return std::nullopt;
        }
        T value{};
        const char* const end = word->data() + word->size();
        if (const auto [last, error] = std::from_chars(word->data(), end, value); error != std::errc{} || last != end) {
            return std::nullopt;
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
        }
        return value;
    }

    bool AtEnd() {
        Words copy = *this;
        return !copy.Next();
    }

private:
    std::string_view _rest;
};

/// The bytes of a file, a stream or a text, taken a line or a mesh's data at a time. A file or a stream comes in pieces
/// through a buffer that grows to the longest line or data, so that a large one is never held whole.
class Source {
public:
    /// Reads `size` bytes at an offset into `data`; false when it cannot.
    using ReadAt = std::function<bool(std::size_t offset, char* data, std::size_t size)>;

    explicit Source(std::string_view text) : _window(text), _size(text.size()) {}
    explicit Source(const NoxFileReader& file)
        : Source(file.GetSize(), [&file](std::size_t offset, char* data, std::size_t size) {
              return !file.ReadAt(offset, data, size);
          }) {}
    Source(std::size_t size, ReadAt read) : _read(std::move(read)), _size(size) {}

    /// What is left to take.
    std::size_t GetLeft() const { return _size - _taken; }
    /// The offset of the next byte to take.
    std::size_t GetPosition() const { return _taken; }
    bool HasFailed() const { return _failed; }

    /// Nothing for an empty or unreadable source.
    std::optional<char> GetLastByte() {
        if (_size == 0) {
            return std::nullopt;
        }
        if (!_read) {
            return _window.back();
        }
        char byte = 0;
        if (!_read(_size - 1, &byte, 1)) {
            _failed = true;
            return std::nullopt;
        }
        return byte;
    }

    /// The next line, without its newline; nothing when it has none. It lasts until the next call.
    std::optional<std::string_view> NextLine() {
        std::size_t searched = 0;
        for (;;) {
            if (const std::size_t end = _window.find('\n', searched); end != std::string_view::npos) {
                const std::string_view line = _window.substr(0, end);
                Consume(end + 1);
                return line;
            }
            searched = _window.size();
            if (!Fill(std::max(2 * _window.size(), kPiece))) {
                return std::nullopt;
            }
        }
    }

    /// The next `size` bytes, or nothing when fewer are left. They last until the next call.
    std::optional<std::string_view> Take(std::size_t size) {
        if (size > GetLeft() || (_window.size() < size && !Fill(size))) {
            return std::nullopt;
        }
        const std::string_view bytes = _window.substr(0, size);
        Consume(size);
        return bytes;
    }

    /// Passes the next `size` bytes by without reading them; false when fewer are left.
    bool Skip(std::size_t size) {
        if (size > GetLeft()) {
            return false;
        }
        if (size <= _window.size()) {
            Consume(size);
        } else {
            _taken += size;
            _window = {};
        }
        return true;
    }

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;

    void Consume(std::size_t size) {
        _window.remove_prefix(size);
        _taken += size;
    }

    /// Makes the window `size` bytes long, or as long as what is left; false when it cannot grow.
    bool Fill(std::size_t size) {
        const std::size_t left = GetLeft();
        if (!_read || _window.size() == left) {
            return false;
        }
        const std::size_t target = std::min(size, left);
        const std::size_t kept = _window.size();
        if (kept != 0) {
            std::memmove(_buffer.data(), _window.data(), kept);
        }
        if (_buffer.size() < target) {
            _buffer.resize(target);
        }
        if (!_read(_taken + kept, _buffer.data() + kept, target - kept)) {
            _failed = true;
            return false;
        }
        _window = std::string_view(_buffer.data(), target);
        return true;
    }

    ReadAt _read;
    std::string _buffer;
    /// What is read and not yet taken.
    std::string_view _window;
    std::size_t _size = 0;
    /// Before the window.
    std::size_t _taken = 0;
    bool _failed = false;
};

} // namespace nox_lgr
