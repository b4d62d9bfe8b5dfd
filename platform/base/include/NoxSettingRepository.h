#pragma once

#include "NoxApi.h"
#include "NoxResult.h"
#include "NoxSettingInfo.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <concepts>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>

class NoxBaseUnknown;

namespace nox {
class SettingStore;

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);
} // namespace nox

/// The integers read as each other when the value fits, as do the two reals. Both strings are a Text; a bool is an Int.
enum class NoxSettingType { Char, Byte, Short, Int, Unsigned, Float, Double, Text };

template <class T>
concept NoxSettingElement =
    nox::OneOf<T, bool, char, unsigned char, short, int, unsigned, float, double, NoxString, NoxUnicodeString>;

/// An array, vector or span of them.
template <class T>
concept NoxSettingArray = std::ranges::contiguous_range<T> && NoxSettingElement<std::ranges::range_value_t<T>>;

/// A named set of attributes, each an array of one type. It refers to the one store of that name: every copy sees the
/// same values, and a default-constructed repository holds nothing and accepts nothing.
///
/// A write changes the working values, which reads see at once. Commit sets the point to which Rollback returns, and
/// SaveRepository also writes the user's file. A read gives the administrator's value if that is locked, else the
/// working value, else the administrator's. NoxSettingSession says where the files are.
class NOX_API NoxSettingRepository {
public:
    /// Published by GetPublisher() after any change of a value or a lock, and after every commit or save.
    /// A subscriber may read and write.
    static constexpr std::string_view kUpdatedEvent = "NoxSettingRepositoryUpdatedEvt";

    NoxSettingRepository() = default;
    NoxSettingRepository(const NoxSettingRepository&) = default;
    NoxSettingRepository& operator=(const NoxSettingRepository&) = default;
    virtual ~NoxSettingRepository() = default;

    /// Needs no file, and lasts as long as the process. Null only for a name that is empty or too long for a file.
    static NoxSettingRepository* GetRepository(std::string_view name);

    NoxBaseUnknown* GetPublisher() const;

    /// Answers the count of values read. It is 0, and nothing is touched, when the attribute is missing or its values
    /// are not of that type. Reading numbers allocates nothing.
    template <NoxSettingElement T>
    int ReadSetting(std::string_view key, T& value) const {
        return Read(key, std::span(&value, 1));
    }
    template <NoxSettingArray Array>
    int ReadSetting(std::string_view key, Array&& values) const {
        return Read(key, std::span<std::ranges::range_value_t<Array>>(values));
    }
    template <NoxSettingElement T>
    T ReadSettingOr(std::string_view key, T fallback) const {
        ReadSetting(key, fallback);
        return fallback;
    }

    /// Replaces the attribute and answers the count of values written: 0 when the administrator has locked it.
    template <NoxSettingElement T>
    int WriteSetting(std::string_view key, const T& value) {
        return Write(key, std::span(&value, 1));
    }
    template <NoxSettingArray Array>
    requires(!NoxTextLike<Array>) int WriteSetting(std::string_view key, const Array& values) {
        return Write(key, std::span<const std::ranges::range_value_t<Array>>(values));
    }
    int WriteSetting(std::string_view key, std::string_view text) { return WriteSetting(key, NoxString(text)); }

    /// How many values a read can give.
    int GetCount(std::string_view key) const;
    bool IsPresent(std::string_view key) const { return GetCount(key) > 0; }
    /// Whether the attribute can be read as that type.
    bool IsPresent(std::string_view key, NoxSettingType type) const;

    /// Any attribute for a person to read: numbers between blanks, one text as it is, several texts in quotes.
    std::optional<NoxUnicodeString> ReadSettingAsText(std::string_view key) const;
    /// Takes that form back, in the type that the attribute has. A new attribute is made of ints, else of doubles,
    /// else of one text. The form of the files, as in `double = 10`, chooses the type. `error` tells why it fails.
    HRESULT WriteSettingAsText(std::string_view key, std::string_view text, NoxUnicodeString& error);

    HRESULT Commit();
    /// Also removes the attributes first written since the last commit.
    HRESULT Rollback();
    /// Commits, then replaces the file. E_FAIL, with a warning to the user, when it cannot be written; S_FALSE when
    /// the session keeps no files.
    HRESULT SaveRepository();
    /// Drops working values, without committing.
    HRESULT ResetToAdminValues();
    HRESULT ResetToAdminValues(std::span<const std::string_view> keys);
    /// Writes every value to the journal that is being recorded.
    HRESULT Dump() const;

    /// Locks are committed and saved like values. One set in administrator mode binds every user; a user's own is only
    /// a mark and refuses nothing. Unlock fails on the administrator's.
    HRESULT Lock(std::string_view key);
    HRESULT Unlock(std::string_view key);
    /// Absent when the key has neither a value nor a lock.
    NoxLockState GetLock(std::string_view key) const;
    /// Also describes an attribute that is not stored. `info` may be null.
    HRESULT GetInfo(std::string_view key, NoxSettingInfo* info) const;

    enum class Mode : char { User = 'u', Administrator = 'a' };
    static Mode GetMode();

private:
    template <NoxSettingElement T>
    int Read(std::string_view key, std::span<T> values) const;
    template <NoxSettingElement T>
    int Write(std::string_view key, std::span<const T> values);

    nox::SettingStore* _store = nullptr;
};

/// Makes one user action one replacement of each settings file, however many saves it asks for, so that a process
/// killed in its midst leaves the file as it was before the action or as it is after. While a batch lives,
/// SaveRepository commits at once and answers S_OK; the file is written when the outermost batch ends, and a failure
/// then warns the user as any save does.
class NOX_API NoxSettingSaveBatch {
public:
    NoxSettingSaveBatch();
    ~NoxSettingSaveBatch();
    NoxSettingSaveBatch(const NoxSettingSaveBatch&) = delete;
    NoxSettingSaveBatch& operator=(const NoxSettingSaveBatch&) = delete;
};

using NoxSysSettingRepository = NoxSettingRepository;
using NoxPreferenceRepository = NoxSettingRepository;
