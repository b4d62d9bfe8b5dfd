#pragma once

#include "NoxSearchCriteria.h"
#include "NoxSearchPattern.h"

/// Selects the objects that belong to a selection set of their document whose name matches a pattern ("="), or to none
/// ("!="). An object whose document cannot be reached is never selected.
class NOX_API NoxSearchSetCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchSelectionSetCriterion {
    NOX_CLASS(NoxSearchSetCriteria, NoxSearchCriteria, NoxIIniSearchSelectionSetCriterion);

    /// Without a name: it selects nothing until it is set.
    NoxSearchSetCriteria() = default;
    /// Another comparison than "=" and "!=" is a failed check, and counts as "=".
    NoxSearchSetCriteria(const NoxUnicodeString& setName, bool caseSensitivity, Comparison comparison);

    /// `criterion` must be null. The name is not checked.
    static HRESULT CreateCriteria(const NoxUnicodeString& setName, bool caseSensitivity, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

    /// The name and the case stay set when the comparison is refused.
    HRESULT SetParameters(const NoxUnicodeString& setName, unsigned char caseSensitivity,
                          Comparison comparison) override;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    /// Whether a set of the object's document that holds it has a matching name; nothing when the document's sets
    /// cannot be reached.
    std::optional<bool> IsInMatchingSet(NoxBaseUnknown& object) const;
    void SetName(const NoxUnicodeString& setName, bool caseSensitivity);

    NoxUnicodeString _SetName;
    bool _CaseSensitivity = false;
    /// The name, cut once for the sets of every object.
    NoxSearchPattern _pattern{""};
    bool _operatorDifferent = false;
    NoxSearchLifeTrace _trace{this};
};
