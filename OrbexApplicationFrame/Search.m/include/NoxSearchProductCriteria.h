#pragma once

#include "NoxSearchCriteria.h"

/// Selects the products whose numbered property matches a pattern ("="), or is read and does not match ("!="). It
/// writes no query text of its own: only one that is set.
class NOX_API NoxSearchProductCriteria : public NoxSearchCriteria {
    NOX_CLASS(NoxSearchProductCriteria, NoxSearchCriteria);

    /// The properties, by their numbers.
    enum Property { PartNumber = 1, Revision, Definition, Nomenclature, ReferenceDescription, InstanceDescription };

    /// `propertyName` is the keyword that named the property, for Print. Any comparison but "!=" counts as "=".
    NoxSearchProductCriteria(NoxUnicodeString value, int caseSensitivity, NoxUnicodeString propertyName,
                             int propertyNumber, Comparison comparison = Comparison::Equal);

    /// A value with a capital letter matches with case. Blanks at its ends go; those inside are matched as they
    /// stand. The caller holds the one reference.
    static NoxHandle<NoxSearchProductCriteria> CreateCriteria(const NoxUnicodeString& value,
                                                              const NoxUnicodeString& propertyName, int propertyNumber,
                                                              Comparison comparison = Comparison::Equal);

    /// "keyword:pattern".
    virtual NoxUnicodeString Print() const;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    void TraceFields() const override;

private:
    int _CaseSensitivity;
    int _propertyNumber;
    NoxUnicodeString _PropertyValue;
    NoxUnicodeString _PropertyName;
    bool _different;
    NoxSearchLifeTrace _trace{this};
};
