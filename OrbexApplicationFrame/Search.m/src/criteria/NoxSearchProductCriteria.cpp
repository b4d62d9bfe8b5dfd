#include "NoxSearchProductCriteria.h"

#include "NoxIProductAttributesAccess.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <array>
#include <utility>

using Analyser = NoxSearchGrammaticalAnalyser;

namespace {

using Reading = HRESULT (NoxIProductAttributesAccess::*)(NoxUnicodeString&);

/// In the order of the property numbers.
constexpr std::array<Reading, 6> kReadings{
    &NoxIProductAttributesAccess::GetPartNumber,           &NoxIProductAttributesAccess::GetRevision,
    &NoxIProductAttributesAccess::GetDefinition,           &NoxIProductAttributesAccess::GetNomenclature,
    &NoxIProductAttributesAccess::GetReferenceDescription, &NoxIProductAttributesAccess::GetInstanceDescription,
};

bool HasCapital(const NoxUnicodeString& text) {
    for (int position = 0; position < text.GetLengthInChar(); ++position) {
        if (text[position].IsUpper()) {
            return true;
        }
    }
    return false;
}

} // namespace

NoxSearchProductCriteria::NoxSearchProductCriteria(NoxUnicodeString value, int caseSensitivity,
                                                   NoxUnicodeString propertyName, int propertyNumber,
                                                   Comparison comparison)
    : _CaseSensitivity(caseSensitivity), _propertyNumber(propertyNumber), _PropertyValue(std::move(value)),
      _PropertyName(std::move(propertyName)), _different(comparison == Comparison::Different) {}

NoxHandle<NoxSearchProductCriteria> NoxSearchProductCriteria::CreateCriteria(const NoxUnicodeString& value,
                                                                             const NoxUnicodeString& propertyName,
                                                                             int propertyNumber,
                                                                             Comparison comparison) {
    NoxSearchTraceLine(" NoxSearchProductCriteria::CreateCriteria");
    const int caseSensitivity = HasCapital(value) ? 1 : 0;
    // Quoted with the quote of the language in use, which the match then takes off again.
    const NoxUnicodeString literal = Analyser::SurroundString(value.Strip(), " ");
    return NoxNew<NoxSearchProductCriteria>(literal, caseSensitivity, propertyName, propertyNumber, comparison);
}

NoxUnicodeString NoxSearchProductCriteria::Print() const {
    return _PropertyName + ":" + _PropertyValue;
}

bool NoxSearchProductCriteria::Selects(NoxBaseUnknown& object) {
    const auto product = NoxQuery<NoxIProductAttributesAccess>(&object);
    if (!product || _PropertyValue.IsEmpty() || _propertyNumber < PartNumber || _propertyNumber > InstanceDescription) {
        return false;
    }
    NoxUnicodeString value;
    if (Failed(((*product).*kReadings[_propertyNumber - 1])(value))) {
        return false;
    }
    return Analyser::Match(value, _PropertyValue, _CaseSensitivity > 0) != _different;
}

void NoxSearchProductCriteria::TraceFields() const {
    NoxSearchTraceValue("_CaseSensitivity", _CaseSensitivity);
    NoxSearchTraceValue("_propertyNumber", _propertyNumber);
    NoxSearchTraceValue("_PropertyValue", _PropertyValue.View());
    NoxSearchTraceValue("_PropertyName", _PropertyName.View());
}
