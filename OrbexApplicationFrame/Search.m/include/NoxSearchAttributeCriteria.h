#pragma once

#include "NoxIValue.h"
#include "NoxSearchCriteria.h"
#include "NoxSearchPattern.h"

#include <optional>
#include <vector>

/// The base of the criteria on one attribute of a knowledge object. Their texts are the attribute, a sign and a value.
class NOX_API NoxSearchAttributeCriteria : public NoxSearchCriteria {
    NOX_CLASS(NoxSearchAttributeCriteria, NoxSearchCriteria);

protected:
    /// An empty localized name is filled in from the first object that knows the attribute.
    NoxSearchAttributeCriteria(NoxUnicodeString nlsName, NoxUnicodeString internalName, Comparison comparison);

    /// For criteria that take "=" and "!=" only. Any other comparison is a failed check, and counts as "=".
    static Comparison OnlyEquality(Comparison comparison);

    bool IsDifferent() const { return _operatingSign == Comparison::Different; }

    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

    /// A value that cannot be read as the criterion's type is never selected.
    virtual bool SelectsValue(NoxIValue& value) const = 0;
    virtual bool SelectsWithoutValue() const { return false; }

    virtual NoxUnicodeString WriteName(Reading reading) const;

    /// Nothing when the value has no such form.
    virtual std::optional<NoxUnicodeString> WriteValue(Reading reading) const = 0;

    NoxUnicodeString _AttributeNLSName;
    NoxUnicodeString _AttributeInternalName;
    Comparison _operatingSign;
};

/// With "!=" it also selects the objects that lack the attribute.
class NOX_API NoxSearchBooleanAttributeCriteria : public NoxSearchAttributeCriteria {
    NOX_CLASS(NoxSearchBooleanAttributeCriteria, NoxSearchAttributeCriteria);

    NoxSearchBooleanAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                      Comparison comparison, bool value);

protected:
    bool SelectsValue(NoxIValue& value) const override;
    bool SelectsWithoutValue() const override { return IsDifferent(); }
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    bool _attributeValue;
    NoxSearchLifeTrace _trace{this};
};

/// Compares internal values. With "!=" it also selects the objects that lack the attribute.
class NOX_API NoxSearchEnumereAttributeCriteria : public NoxSearchAttributeCriteria {
    NOX_CLASS(NoxSearchEnumereAttributeCriteria, NoxSearchAttributeCriteria);

    NoxSearchEnumereAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                      Comparison comparison, NoxUnicodeString nlsValue, NoxUnicodeString internalValue);

protected:
    bool SelectsValue(NoxIValue& value) const override;
    bool SelectsWithoutValue() const override { return IsDifferent(); }
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    NoxUnicodeString _ValueNLSName;
    NoxUnicodeString _ValueInternalName;
    NoxSearchLifeTrace _trace{this};
};

/// Matches a text with a pattern. "*" alone selects every object, with "!=" and without the attribute too.
class NOX_API NoxSearchStringAttributeCriteria : public NoxSearchAttributeCriteria {
    NOX_CLASS(NoxSearchStringAttributeCriteria, NoxSearchAttributeCriteria);

    NoxSearchStringAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                     Comparison comparison, const NoxUnicodeString& value, bool caseSensitivity);

protected:
    bool Selects(NoxBaseUnknown& object) override;
    bool SelectsValue(NoxIValue& value) const override;
    NoxUnicodeString WriteName(Reading reading) const override;
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    NoxUnicodeString _AttributeValue;
    bool _caseSensitivity;
    NoxSearchPattern _pattern;
    NoxSearchLifeTrace _trace{this};
};

/// Compares with a number, exactly. "=" and "!=" can take a range, bounds included; the others use its lower bound.
template <class Number>
class NOX_API NoxSearchNumberAttributeCriteria : public NoxSearchAttributeCriteria {
public:
    NoxSearchNumberAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                     Comparison comparison, Number value, std::optional<Number> upperBound = {})
        : NoxSearchAttributeCriteria(nlsName, internalName, comparison), _attributeValue1(value),
          _attributeValue2(upperBound) {}

protected:
    bool SelectsValue(NoxIValue& value) const override;
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    Number _attributeValue1;
    std::optional<Number> _attributeValue2;
};

extern template class NoxSearchNumberAttributeCriteria<int>;
extern template class NoxSearchNumberAttributeCriteria<double>;

class NOX_API NoxSearchIntAttributeCriteria : public NoxSearchNumberAttributeCriteria<int> {
    NOX_CLASS(NoxSearchIntAttributeCriteria, NoxSearchAttributeCriteria);

    using NoxSearchNumberAttributeCriteria::NoxSearchNumberAttributeCriteria;

private:
    NoxSearchLifeTrace _trace{this};
};

class NOX_API NoxSearchRealAttributeCriteria : public NoxSearchNumberAttributeCriteria<double> {
    NOX_CLASS(NoxSearchRealAttributeCriteria, NoxSearchAttributeCriteria);

    using NoxSearchNumberAttributeCriteria::NoxSearchNumberAttributeCriteria;

private:
    NoxSearchLifeTrace _trace{this};
};

/// Compares a magnitude with a number and a unit, or a range of two, within the accuracy that NoxISearchMagnitude
/// gives.
class NOX_API NoxSearchDimensionedAttributeCriteria : public NoxSearchAttributeCriteria {
    NOX_CLASS(NoxSearchDimensionedAttributeCriteria, NoxSearchAttributeCriteria);

    /// As a query gives it.
    struct Quantity {
        NoxUnicodeString number;
        NoxUnicodeString unit;
    };

    /// In MKS units.
    struct Bound {
        double value = 0;
        double accuracy = 0;
    };

    NoxSearchDimensionedAttributeCriteria(const NoxUnicodeString& nlsName, NoxUnicodeString valueAndUnit,
                                          const NoxUnicodeString& internalName, Comparison comparison, Bound bound,
                                          std::optional<Bound> upperBound = {});

    /// `criterion` must be null. A quantity that cannot be converted fails without a message.
    static HRESULT CreateDimensionedCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                             Comparison comparison, const Quantity& quantity,
                                             const std::optional<Quantity>& upperBound,
                                             NoxHandle<NoxSearchCriteria>& criterion);

    static HRESULT RetrieveMKSValueAndAccuracy(const NoxUnicodeString& number, const NoxUnicodeString& unit,
                                               double& value, double& accuracy);

protected:
    bool SelectsValue(NoxIValue& value) const override;
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    NoxUnicodeString _ValueAndUnit;
    Bound _bound;
    std::optional<Bound> _upperBound;
    NoxSearchLifeTrace _trace{this};
};

/// An attribute that no type declares. The first object that has it decides its kind, and so the criterion that answers
/// from then on.
class NOX_API NoxSearchUserAttributeCriteria : public NoxSearchCriteria {
    NOX_CLASS(NoxSearchUserAttributeCriteria, NoxSearchCriteria);

    NoxSearchUserAttributeCriteria(NoxUnicodeString name, Comparison comparison, NoxUnicodeString value);

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;

private:
    NoxUnicodeString _AttributeName;
    Comparison _operatingSign;
    NoxUnicodeString _AttributeValue;
    NoxHandle<NoxSearchCriteria> _ActualCriteria;

    /// The types that the value does not fit: trying again would only repeat the parser's complaint for each object.
    std::vector<NoxBaseUnknown_var> _unfitTypes;
    NoxSearchLifeTrace _trace{this};
};
