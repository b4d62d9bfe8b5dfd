#pragma once

#include "NoxIType.h"
#include "NoxSearchCriteria.h"

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

/// Knowledge types in the order in which they were named, each with the internal name of the workbench that it was
/// named in. Two entries are the same when both names are.
class NOX_API NoxSearchTypeList {
public:
    struct Entry {
        NoxIType_var type;
        NoxUnicodeString workbench;
    };

    NoxSearchTypeList() = default;
    NoxSearchTypeList(const NoxSearchTypeList&) = delete;
    NoxSearchTypeList& operator=(const NoxSearchTypeList&) = delete;

    int Size() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool Contains(const Entry& entry) const { return _index.contains(KeyOf(entry)); }
    /// Both answer whether the list changed.
    bool Add(const Entry& entry);
    bool Remove(const Entry& entry);

    /// Whether one of `types` is a sort of one in the list. Each is tested once, until the list changes.
    bool Covers(std::span<const NoxIType_var> types);
    /// Whether a type in the list is a sort of "Literal".
    bool HasLiteral();

private:
    using Key = std::pair<NoxUnicodeString, NoxUnicodeString>;

    static Key KeyOf(const Entry& entry) { return {entry.type->Name(), entry.workbench}; }
    void ForgetAnswers();

    std::list<Entry> _entries;
    std::map<Key, std::list<Entry>::iterator> _index;
    /// The answers of Covers, by name, and in front of them by the type asked, which is held.
    std::unordered_map<NoxUnicodeString, bool> _coveredByName;
    std::unordered_map<const NoxIType*, std::pair<NoxIType_var, bool>> _coveredByType;
    /// The type asked last, which the map above holds, and its answer: a model's objects come in runs of one type.
    const NoxIType* _lastType = nullptr;
    bool _lastCovered = false;
    std::optional<bool> _hasLiteral;
};

/// Selects the objects that are of a searched type, or of any when none is searched, and of no excluded type. Whatever
/// holds a value counts as being of every literal type. Without any type it selects every object.
class NOX_API NoxSearchTypeCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchTypeCriterion {
    NOX_CLASS(NoxSearchTypeCriteria, NoxSearchCriteria, NoxIIniSearchTypeCriterion);

    NoxSearchTypeCriteria() = default;
    explicit NoxSearchTypeCriteria(const NoxIType_var& type);
    NoxSearchTypeCriteria(const NoxIType_var& type, Comparison comparison, const NoxUnicodeString& workbench);

    HRESULT SetParameters(const NoxUnicodeString& typeInternalName, Comparison comparison,
                          const NoxUnicodeString& workbench) override;
    HRESULT SetParameters(const NoxIType* type, Comparison comparison, const NoxUnicodeString& workbench) override;

    /// Adding an excluded type only cancels the exclusion, and removing a searched type only cancels that entry. Both
    /// then answer S_FALSE, as they do when nothing changes.
    virtual HRESULT AddType(const NoxIType_var& type, const NoxUnicodeString& workbench);
    virtual HRESULT RemoveType(const NoxIType_var& type, const NoxUnicodeString& workbench);

    /// Merge entry by entry, so an exclusion taken from `other` holds for all the searched types.
    virtual HRESULT AddFrom(NoxSearchTypeCriteria* other);
    virtual HRESULT RemoveFrom(NoxSearchTypeCriteria* other);

    /// S_OK or S_FALSE. Searched and excluded types count alike.
    virtual HRESULT NoType();
    virtual HRESULT MoreThanOneType();

    /// From now on AddType changes nothing. S_FALSE, without effect, when a type is searched already.
    virtual HRESULT SetWildCard();

    const NoxSearchTypeList& GetSearchedTypes() const { return _searchedTypes; }
    const NoxSearchTypeList& GetNotSearchedTypes() const { return _notSearchedTypes; }
    bool HasWildCard() const { return _wildCard; }

    /// Whether its text is one "workbench.type", which an attribute can follow after a further point.
    bool IsQualifiedType() const;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;

private:
    using Change = HRESULT (NoxSearchTypeCriteria::*)(const NoxIType_var&, const NoxUnicodeString&);

    HRESULT Merge(const NoxSearchTypeCriteria* other, Change forSearched, Change forExcluded);
    int CountTypes() const { return _searchedTypes.Size() + _notSearchedTypes.Size(); }

    NoxSearchTypeList _searchedTypes;
    NoxSearchTypeList _notSearchedTypes;
    bool _wildCard = false;
    NoxSearchLifeTrace _trace{this};
};
