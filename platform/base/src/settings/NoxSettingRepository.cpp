/*
 * Gives access by name to setting repositories, each a thin front for a store that holds the
 * values. A shared registry opens a repository on first request and keeps it, together with the
 * options of the current session. Reads and writes convert between C++ types and stored values,
 * whose elements are either numbers or texts. Starting a session loads all open stores with its
 * options; ending it saves unsaved changes and loads them again with default options. Most calls
 * on a repository without a store fail or return nothing.
 */
#include "NoxSettingRepository.h"

#include "NoxCheck.h"
#include "NoxImmortal.h"
#include "NoxSettingSession.h"
#include "TextScan.h"
#include "settings/SettingStore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

using nox::SettingStore;
using nox::SettingValue;

namespace {

// Keeps a store and its front together. The repository points at the store beside it, so the pair
// must not move; the map's nodes see to that.
struct OpenRepository {
    OpenRepository(std::string_view name, std::string fileName) : store(name, std::move(fileName)) {}

    SettingStore store;
    NoxSettingRepository repository;
};

struct Registry {
    /// A map, so that a subscriber may open a repository during a walk over all of them.
    std::map<std::string, OpenRepository, std::less<>> open;
    // Also used for a repository that is first opened later in the session.
    NoxSettingSession::Options options;
    bool inSession = false;

    void Reload(NoxSettingSession::Options newOptions) {
        options = std::move(newOptions);
        // All stores are loaded before any update is published, so a subscriber that reads another
        // repository finds the new values there too.
        for (auto& [name, each] : open) {
            each.store.Load(options);
        }
        for (auto& [name, each] : open) {
            each.store.PublishUpdate();
        }
    }
};

Registry& TheRegistry() {
    return NoxImmortal<Registry>();
}

// Whatever has no specialization below counts as text, which covers both string classes. A bool
// shares the type of int.
template <class T>
constexpr NoxSettingType kTypeOf = NoxSettingType::Text;
template <>
constexpr NoxSettingType kTypeOf<bool> = NoxSettingType::Int;
template <>
constexpr NoxSettingType kTypeOf<char> = NoxSettingType::Char;
template <>
constexpr NoxSettingType kTypeOf<unsigned char> = NoxSettingType::Byte;
template <>
constexpr NoxSettingType kTypeOf<short> = NoxSettingType::Short;
template <>
constexpr NoxSettingType kTypeOf<int> = NoxSettingType::Int;
template <>
constexpr NoxSettingType kTypeOf<unsigned> = NoxSettingType::Unsigned;
template <>
constexpr NoxSettingType kTypeOf<float> = NoxSettingType::Float;
template <>
constexpr NoxSettingType kTypeOf<double> = NoxSettingType::Double;

const SettingValue* Find(const SettingStore* store, std::string_view key) {
    return store ? store->Find(key) : nullptr;
}

// Turns an operation without a result of its own into an HRESULT: it fails only when there is no
// store.
template <class Operation>
HRESULT Apply(SettingStore* store, Operation operation) {
    if (!store) {
        return E_FAIL;
    }
    std::invoke(operation, *store);
    return S_OK;
}

// Refuses the whole text if a single number in it is infinite or not a number.
std::optional<SettingValue> ParseFinite(NoxSettingType type, std::string_view text) {
    std::optional<SettingValue> value = nox::ParseElements(type, text);
    const bool isFinite = value && std::ranges::all_of(value->numbers, [](double x) { return std::isfinite(x); });
    return isFinite ? std::move(value) : std::nullopt;
}

/// What a person most likely means by `text` for an attribute that now holds `old`, which may be null.
std::optional<SettingValue> Interpret(std::string_view text, const SettingValue* old) {
    // Text that names its type wins, even over the type of the old value.
    if (std::optional<SettingValue> typed = nox::ParseTypedValue(text)) {
        return typed;
    }
    // An old value that is a number or a list fixes the type, so text that doesn't fit is refused
    // rather than stored as something else.
    if (old && (old->type != NoxSettingType::Text || old->Count() > 1)) {
        return ParseFinite(old->type, text);
    }
    // Int is tried before Double, so with no old value "12" becomes an Int. If the old value is a
    // single text, the guesses are ignored and "12" stays text.
    for (const NoxSettingType guess : {NoxSettingType::Int, NoxSettingType::Double}) {
        if (std::optional<SettingValue> numbers = ParseFinite(guess, text); numbers && !old) {
            return numbers;
        }
    }
    return SettingValue{.type = NoxSettingType::Text, .texts = {std::string(text)}};
}

} // namespace

NoxSettingRepository* NoxSettingRepository::GetRepository(std::string_view name) {
    Registry& registry = TheRegistry();
    if (const auto found = registry.open.find(name); found != registry.open.end()) {
        return &found->second.repository;
    }
    std::optional<std::string> fileName = nox::SettingFileName(name);
    // A name that yields no file name opens nothing and leaves no entry behind.
    if (!fileName) {
        return nullptr;
    }
    OpenRepository& opened = registry.open.try_emplace(std::string(name), name, std::move(*fileName)).first->second;
    // Can be set only now, when the entry has reached its final place in the map.
    opened.repository._store = &opened.store;
    opened.store.Load(registry.options);
    return &opened.repository;
}

NoxSettingRepository::Mode NoxSettingRepository::GetMode() {
    return TheRegistry().options.mode;
}

NoxBaseUnknown* NoxSettingRepository::GetPublisher() const {
    return _store;
}

// Copies as many elements as both sides have and returns that number. With 3 stored and room for 5
// it returns 3 and leaves the last two places as they were. An absent key or an unsuitable type
// gives 0.
template <NoxSettingElement T>
int NoxSettingRepository::Read(std::string_view key, std::span<T> values) const {
    const SettingValue* stored = Find(_store, key);
    if (!stored || !stored->CanBeReadAs(kTypeOf<T>)) {
        return 0;
    }
    const std::size_t count = std::min(values.size(), stored->Count());
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_arithmetic_v<T>) {
            values[i] = static_cast<T>(stored->numbers[i]);
        } else {
            values[i] = stored->texts[i];
        }
    }
    return static_cast<int>(count);
}

// Writes all the values or none, so the result is either their number or 0. An empty span is
// refused.
template <NoxSettingElement T>
int NoxSettingRepository::Write(std::string_view key, std::span<const T> values) {
    SettingValue value{kTypeOf<T>};
    for (const T& each : values) {
        if constexpr (std::is_arithmetic_v<T>) {
            value.numbers.push_back(each);
        } else {
            value.texts.push_back(each.Str());
        }
    }
    return _store && !values.empty() && _store->Write(key, std::move(value)) ? static_cast<int>(values.size()) : 0;
}

// The template bodies are visible only here, so each element type that callers use must be
// instantiated below, or their programs won't link.
#define NOX_INSTANTIATE_SETTING(T)                                                                                     \
    template int NoxSettingRepository::Read(std::string_view, std::span<T>) const;                                     \
    template int NoxSettingRepository::Write(std::string_view, std::span<const T>)

NOX_INSTANTIATE_SETTING(bool);
NOX_INSTANTIATE_SETTING(char);
NOX_INSTANTIATE_SETTING(unsigned char);
NOX_INSTANTIATE_SETTING(short);
NOX_INSTANTIATE_SETTING(int);
NOX_INSTANTIATE_SETTING(unsigned);
NOX_INSTANTIATE_SETTING(float);
NOX_INSTANTIATE_SETTING(double);
NOX_INSTANTIATE_SETTING(NoxString);
NOX_INSTANTIATE_SETTING(NoxUnicodeString);

int NoxSettingRepository::GetCount(std::string_view key) const {
    const SettingValue* stored = Find(_store, key);
    return stored ? static_cast<int>(stored->Count()) : 0;
}

bool NoxSettingRepository::IsPresent(std::string_view key, NoxSettingType type) const {
    const SettingValue* stored = Find(_store, key);
    return stored && stored->CanBeReadAs(type);
}

std::optional<NoxUnicodeString> NoxSettingRepository::ReadSettingAsText(std::string_view key) const {
    const SettingValue* stored = Find(_store, key);
    if (!stored) {
        return std::nullopt;
    }
    // A single text is returned as it is; numbers and lists are formatted.
    return stored->texts.size() == 1 ? stored->texts.front() : nox::FormatElements(*stored);
}

HRESULT NoxSettingRepository::WriteSettingAsText(std::string_view key, std::string_view text, NoxUnicodeString& error) {
    if (!_store) {
        error = "there is no repository";
        return E_FAIL;
    }
    const SettingValue* old = _store->Find(key);
    std::optional<SettingValue> value = Interpret(text, old);
    // Interpret gives up only when there is an old value to conform to, so old can't be null in
    // the message below.
    if (!value) {
        error =
            nox::Quote(text) + " is not a value for " + nox::Quote(key) + ", which is " + nox::FormatTypedValue(*old);
        return E_INVALIDARG;
    }
    if (!_store->Write(key, std::move(*value))) {
        error = nox::Quote(key) + " is locked by the administrator";
        return E_FAIL;
    }
    return S_OK;
}

HRESULT NoxSettingRepository::Commit() {
    return Apply(_store, &SettingStore::Commit);
}

HRESULT NoxSettingRepository::Rollback() {
    return Apply(_store, &SettingStore::Rollback);
}

HRESULT NoxSettingRepository::SaveRepository() {
    // Unlike the calls made through Apply, this passes on the store's own result.
    return _store ? _store->Save() : E_FAIL;
}

// The batch belongs to the stores as a whole, not to one repository, and lasts as long as this
// object.
NoxSettingSaveBatch::NoxSettingSaveBatch() {
    SettingStore::BeginBatch();
}

NoxSettingSaveBatch::~NoxSettingSaveBatch() {
    SettingStore::EndBatch();
}

HRESULT NoxSettingRepository::ResetToAdminValues() {
    return Apply(_store, [](SettingStore& store) { store.Reset(); });
}

HRESULT NoxSettingRepository::ResetToAdminValues(std::span<const std::string_view> keys) {
    return Apply(_store, [keys](SettingStore& store) { store.Reset(keys); });
}

HRESULT NoxSettingRepository::Dump() const {
    return Apply(_store, [](const SettingStore& store) { store.Dump(); });
}

HRESULT NoxSettingRepository::Lock(std::string_view key) {
    return _store && _store->SetLock(key, true) ? S_OK : E_FAIL;
}

HRESULT NoxSettingRepository::Unlock(std::string_view key) {
    return _store && _store->SetLock(key, false) ? S_OK : E_FAIL;
}

NoxLockState NoxSettingRepository::GetLock(std::string_view key) const {
    // A key without a value still counts as present if it is locked.
    if (!_store || !(_store->Find(key) || _store->IsLocked(key))) {
        return NoxLockState::Absent;
    }
    return NoxMakeLockState(_store->IsLocked(key), GetMode() == Mode::Administrator);
}

HRESULT NoxSettingRepository::GetInfo(std::string_view key, NoxSettingInfo* info) const {
    if (!_store) {
        return E_FAIL;
    }
    // Without an info to fill, the call only tells whether there is a store.
    if (info) {
        using Level = NoxSettingInfo::Level;
        const bool administrator = GetMode() == Mode::Administrator;
        const SettingValue* value = _store->Find(key);
        const SettingValue* admin = _store->FindAdminValue(key);
        // Compares addresses: the value is the administrator's if both lookups lead to the same
        // object. The next line compares contents, so a user value equal to the administrator's
        // has level User but isn't changed.
        const Level storedLevel = administrator || value == admin ? Level::Administrator : Level::User;
        const bool changed = value && (!admin || *value != *admin);
        // With no value at all, both pointers may be null and so equal; the level is then Default
        // whatever was worked out above.
        info->Set(value ? storedLevel : Level::Default, NoxMakeLockState(_store->IsLocked(key), administrator),
                  changed);
    }
    return S_OK;
}

NoxSettingSession::NoxSettingSession(Options options) {
    Registry& registry = TheRegistry();
    // Sessions can't be nested, as there is only one set of options.
    NOX_CHECK(!registry.inSession);
    registry.inSession = true;
    registry.Reload(std::move(options));
}

NoxSettingSession::~NoxSettingSession() {
    End();
}

bool NoxSettingSession::End() {
    // Lets the destructor follow an explicit End. Only the first call does the work and can report
    // a failed save; later ones return true.
    if (std::exchange(_ended, true)) {
        return true;
    }
    Registry& registry = TheRegistry();
    bool saved = true;
    // Saving must come before Reload, which loads every store anew. One failure doesn't keep the
    // other stores from being saved.
    for (auto& [name, each] : registry.open) {
        if (each.store.HasUnsavedChanges() && Failed(each.store.Save())) {
            saved = false;
        }
    }
    registry.inSession = false;
    registry.Reload({});
    return saved;
}
