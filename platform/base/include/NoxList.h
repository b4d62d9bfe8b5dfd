#pragma once

#include "NoxCheck.h"
#include "NoxHandle.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

class NoxBaseUnknown;

/// An array whose positions count from 1. A position outside it is a failed check, and changes nothing.
/// A list of pointers owns nothing; a list of handles holds a reference to each element.
template <class T>
class NoxList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    /// What Locate answers for a value that is not there.
    static constexpr int kAbsent = 0;

    NoxList() = default;
    NoxList(std::initializer_list<T> values) : _values(values) {}
    explicit NoxList(std::span<const T> values) : _values(values.begin(), values.end()) {}
    explicit NoxList(std::vector<T>&& values) : _values(std::move(values)) {}

    int Size() const { return static_cast<int>(_values.size()); }
    bool IsEmpty() const { return _values.empty(); }
    /// New elements are null, zero or empty.
    void Resize(int size) { _values.resize(std::max(size, 0)); }
    void Reserve(int size) { _values.reserve(std::max(size, 0)); }

    T& operator[](int position) { return Has(position) ? _values[position - 1] : Scratch(); }
    const T& operator[](int position) const { return Has(position) ? _values[position - 1] : Scratch(); }

    iterator begin() { return _values.begin(); }
    iterator end() { return _values.end(); }
    const_iterator begin() const { return _values.begin(); }
    const_iterator end() const { return _values.end(); }

    /// The first position of `value` from `from` on. Linear, like NbOccur and RemoveValue.
    int Locate(const T& value, int from = 1) const {
        const auto found = std::find(begin() + (std::clamp(from, 1, Size() + 1) - 1), end(), value);
        return found == end() ? kAbsent : static_cast<int>(found - begin()) + 1;
    }
    bool Contains(const T& value) const { return Locate(value) != kAbsent; }
    int NbOccur(const T& value) const { return static_cast<int>(std::count(begin(), end(), value)); }

    void Append(T value) { _values.push_back(std::move(value)); }
    void Append(const NoxList& other) {
        // By index, since `other` may be this list.
        for (std::size_t i = 0, count = other._values.size(); i < count; ++i) {
            _values.push_back(other._values[i]);
        }
    }
    /// `value` takes that position, which may be one past the last.
    void InsertAt(int position, T value) {
        if (position == Size() + 1 || Has(position)) {
            _values.insert(begin() + (position - 1), std::move(value));
        }
    }

    void RemovePosition(int position, int count = 1) {
        if (Has(position)) {
            const auto first = begin() + (position - 1);
            _values.erase(first, first + std::clamp(count, 0, Size() - position + 1));
        }
    }
    /// Removes the first occurrence and answers where it was.
    int RemoveValue(const T& value) {
        const int position = Locate(value);
        if (position != kAbsent) {
            RemovePosition(position);
        }
        return position;
    }
    void RemoveAll() { _values.clear(); }

    /// These four keep the order, take linear time and answer how many elements went.
    template <class Predicate>
    int RemoveIf(Predicate predicate) {
        return static_cast<int>(std::erase_if(_values, std::move(predicate)));
    }
    int Remove(const NoxList& unwanted) {
        const std::unordered_set<T> set(unwanted.begin(), unwanted.end());
        return RemoveIf([&set](const T& value) { return set.contains(value); });
    }
    int RemoveNulls() {
        return RemoveIf([](const T& value) { return value == nullptr; });
    }
    /// First occurrences stay.
    int RemoveDuplicates() {
        std::unordered_set<T> seen;
        return RemoveIf([&seen](const T& value) { return !seen.insert(value).second; });
    }

    /// The elements of this list that are also in `other`, in this list's order.
    [[nodiscard]] NoxList Intersection(const NoxList& other) const {
        const std::unordered_set<T> set(other.begin(), other.end());
        NoxList common = *this;
        common.RemoveIf([&set](const T& value) { return !set.contains(value); });
        return common;
    }

    void Swap(int first, int second) {
        if (Has(first) && Has(second)) {
            std::swap(_values[first - 1], _values[second - 1]);
        }
    }
    /// Equal elements keep their order. `less` answers whether its first argument comes before its second.
    template <class Less = std::less<>>
    void QuickSort(Less less = {}) {
        static_assert(std::is_same_v<std::invoke_result_t<Less&, const T&, const T&>, bool>, "not -1, 0 or 1");
        std::stable_sort(begin(), end(), std::move(less));
    }

    bool operator==(const NoxList&) const = default;

private:
    bool Has(int position) const { return NOX_CHECK(position >= 1 && position <= Size()); }

    /// What a wrong position refers to, so that the caller can go on.
    static T& Scratch() {
        static T* const scratch = new T();
        return *scratch = T();
    }

    std::vector<T> _values;
};

/// The layer that owns a class names its lists: `using NoxListPtrNoxLayer = NoxListPtr<NoxLayer>;`.
template <class T>
using NoxListPtr = NoxList<T*>;

using NoxListValNoxString = NoxList<NoxString>;
using NoxListValNoxUnicodeString = NoxList<NoxUnicodeString>;
using NoxListValNoxBaseUnknown_var = NoxList<NoxHandle<NoxBaseUnknown>>;
using NoxListPtrNoxBaseUnknown = NoxListPtr<NoxBaseUnknown>;
using NoxRawCollPV = NoxList<void*>;
using NoxRawCollint = NoxList<int>;
