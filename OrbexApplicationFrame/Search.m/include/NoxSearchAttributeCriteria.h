#pragma once

#include "NoxICkeParm.h"
#include "NoxIValue.h"
#include "NoxSearchCriteria.h"
#include "NoxSearchPattern.h"

#include <optional>
#include <type_traits>
#include <vector>

/// The base of the criteria on one attribute of a knowledge object. Their texts are the attribute, a sign and a value.
class NOX_API NoxSearchAttributeCriteria : public NoxSearchCriteria {
    NOX_CLASS(NoxSearchAttributeCriteria, NoxSearchCriteria);

protected:
    /// An empty localized name is filled in from the first object that knows the attribute.
    NoxSearchAttributeCriteria(NoxUnicodeString nlsName, NoxUnicodeString internalName, Comparison comparison);
    /// Without attribute, for the class factory; SetParameters gives it one. Its sign is none until then.
    NoxSearchAttributeCriteria() : _operatingSign(Comparison::None) {}

    void SetNames(const NoxUnicodeString& internalName, NoxUnicodeString nlsName);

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
class NOX_API NoxSearchBooleanAttributeCriteria : public NoxSearchAttributeCriteria,
                                                  public virtual NoxIIniSearchBooleanCriterion {
    NOX_CLASS(NoxSearchBooleanAttributeCriteria, NoxSearchAttributeCriteria, NoxIIniSearchBooleanCriterion);

    /// "= TRUE" on no attribute: its sign is the flag "different", which starts off.
    NoxSearchBooleanAttributeCriteria() { _operatingSign = Comparison::Equal; }
    NoxSearchBooleanAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                      Comparison comparison, bool value);

    HRESULT SetParameters(const NoxUnicodeString& internalName, unsigned char value, Comparison comparison,
                          NoxUnicodeString nlsName) override;

protected:
    bool SelectsValue(NoxIValue& value) const override;
    bool SelectsWithoutValue() const override { return IsDifferent(); }
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    bool _attributeValue = true;
    NoxSearchLifeTrace _trace{this};
};

/// Compares internal values. With "!=" it also selects the objects that lack the attribute.
class NOX_API NoxSearchEnumereAttributeCriteria : public NoxSearchAttributeCriteria,
                                                  public virtual NoxIIniSearchListingCriterion {
    NOX_CLASS(NoxSearchEnumereAttributeCriteria, NoxSearchAttributeCriteria, NoxIIniSearchListingCriterion);

    NoxSearchEnumereAttributeCriteria() = default;
    NoxSearchEnumereAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                      Comparison comparison, NoxUnicodeString nlsValue, NoxUnicodeString internalValue);

    /// Needs both internal texts.
    HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& internalValue,
                          Comparison comparison, NoxUnicodeString nlsName, NoxUnicodeString nlsValue) override;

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
class NOX_API NoxSearchStringAttributeCriteria : public NoxSearchAttributeCriteria,
                                                 public virtual NoxIIniSearchStringCriterion {
    NOX_CLASS(NoxSearchStringAttributeCriteria, NoxSearchAttributeCriteria, NoxIIniSearchStringCriterion);

    /// Selects every object until it is set.
    NoxSearchStringAttributeCriteria() = default;
    NoxSearchStringAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                     Comparison comparison, const NoxUnicodeString& value, bool caseSensitivity);

    HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& value,
                          unsigned char caseSensitivity, Comparison comparison, NoxUnicodeString nlsName) override;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    bool SelectsValue(NoxIValue& value) const override;
    NoxUnicodeString WriteName(Reading reading) const override;
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;
    void TraceFields() const override;

private:
    /// Needs an internal name and "=" or "!=". Blanks at the ends are dropped; inner ones are taken literally.
    HRESULT Init(const NoxUnicodeString& internalName, const NoxUnicodeString& value, bool caseSensitivity,
                 Comparison comparison);

    bool _okForAnyObject = true;
    NoxUnicodeString _AttributeValue;
    bool _caseSensitivity = false;
    NoxSearchPattern _pattern{""};
    NoxSearchLifeTrace _trace{this};
};

/// Compares with a number, exactly. "=" and "!=" can take a range, bounds included; the others use its lower bound.
/// The bounds of a range are taken as given, unordered.
template <class Number, class Interface>
class NOX_API NoxSearchNumberAttributeCriteria : public NoxSearchAttributeCriteria, public virtual Interface {
public:
    /// "= 0" on no attribute.
    NoxSearchNumberAttributeCriteria() = default;
    NoxSearchNumberAttributeCriteria(const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName,
                                     Comparison comparison, Number value, std::optional<Number> upperBound = {})
        : NoxSearchAttributeCriteria(nlsName, internalName, comparison), _attributeValue1(value),
          _attributeValue2(upperBound) {}

    HRESULT SetParameters(const NoxUnicodeString& internalName, Number lower, Number upper, Comparison comparison,
                          NoxUnicodeString nlsName) override;
    HRESULT SetParameters(const NoxUnicodeString& internalName, Number value, Comparison comparison,
                          NoxUnicodeString nlsName) override;

protected:
    bool SelectsValue(NoxIValue& value) const override;
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    /// Integers need an internal name; a real criterion takes an empty one.
    static constexpr bool kNeedsName = std::is_integral_v<Number>;

    Number _attributeValue1 = 0;
    std::optional<Number> _attributeValue2;
};

extern template class NoxSearchNumberAttributeCriteria<int, NoxIIniSearchIntegerCriterion>;
extern template class NoxSearchNumberAttributeCriteria<double, NoxIIniSearchRealCriterion>;

class NOX_API NoxSearchIntAttributeCriteria
    : public NoxSearchNumberAttributeCriteria<int, NoxIIniSearchIntegerCriterion> {
    NOX_CLASS(NoxSearchIntAttributeCriteria, NoxSearchAttributeCriteria, NoxIIniSearchIntegerCriterion);

    using NoxSearchNumberAttributeCriteria::NoxSearchNumberAttributeCriteria;

private:
    NoxSearchLifeTrace _trace{this};
};

class NOX_API NoxSearchRealAttributeCriteria
    : public NoxSearchNumberAttributeCriteria<double, NoxIIniSearchRealCriterion> {
    NOX_CLASS(NoxSearchRealAttributeCriteria, NoxSearchAttributeCriteria, NoxIIniSearchRealCriterion);

    using NoxSearchNumberAttributeCriteria::NoxSearchNumberAttributeCriteria;

private:
    NoxSearchLifeTrace _trace{this};
};

/// Compares a magnitude with a number and a unit, or a range of two, within the accuracy that NoxISearchMagnitude
/// gives.
class NOX_API NoxSearchDimensionedAttributeCriteria : public NoxSearchAttributeCriteria,
                                                      public virtual NoxIIniSearchDimensionCriterion {
    NOX_CLASS(NoxSearchDimensionedAttributeCriteria, NoxSearchAttributeCriteria, NoxIIniSearchDimensionCriterion);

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

    /// Without value: it selects nothing until SetParameters.
    NoxSearchDimensionedAttributeCriteria() = default;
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

    /// Each value text holds a number and its unit. The fields set before a failure stay set.
    HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& lower,
                          const NoxUnicodeString& upper, Comparison comparison, NoxUnicodeString nlsName) override;
    HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& value, Comparison comparison,
                          NoxUnicodeString nlsName) override;

protected:
    bool SelectsValue(NoxIValue& value) const override;
    std::optional<NoxUnicodeString> WriteValue(Reading reading) const override;

private:
    /// Splits a value text and converts it.
    static HRESULT ConvertText(const NoxUnicodeString& text, Bound& bound);
    /// Whether a value of this magnitude can be compared with the unit typed, while the dimension mode is on.
    std::optional<bool> CheckMagnitude(NoxIValue& value) const;
    void TakeValueText(NoxUnicodeString text);

    NoxUnicodeString _ValueAndUnit;
    /// The unit part of the value text, none when it is malformed: split once, for every object.
    std::optional<NoxUnicodeString> _unit;
    /// The magnitude of that unit, as the dictionary last asked gave it.
    mutable NoxIParmDictionary_var _unitDictionary;
    mutable NoxIType_var _unitMagnitude;
    Bound _bound;
    std::optional<Bound> _upperBound;
    NoxSearchLifeTrace _trace{this};
};

/// An attribute that no type declares. The first object that has it decides its kind, and so the criterion that answers
/// from then on.
class NOX_API NoxSearchUserAttributeCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchUserCriterion {
    NOX_CLASS(NoxSearchUserAttributeCriteria, NoxSearchCriteria, NoxIIniSearchUserCriterion);

    /// On no attribute: it selects nothing until it is set.
    NoxSearchUserAttributeCriteria() = default;
    NoxSearchUserAttributeCriteria(NoxUnicodeString name, Comparison comparison, NoxUnicodeString value);

    /// Forgets the criterion that the last value was read into.
    HRESULT SetParameters(const NoxUnicodeString& name, const NoxUnicodeString& value, Comparison comparison) override;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    NoxUnicodeString _AttributeName;
    Comparison _operatingSign = Comparison::Equal;
    NoxUnicodeString _AttributeValue;
    NoxHandle<NoxSearchCriteria> _ActualCriteria;

    /// The types that the value does not fit: trying again would only repeat the parser's complaint for each object.
    std::vector<NoxBaseUnknown_var> _unfitTypes;
    NoxSearchLifeTrace _trace{this};
};
