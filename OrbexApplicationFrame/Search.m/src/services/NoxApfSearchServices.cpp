#include "NoxApfSearchServices.h"

#include "NoxCheck.h"
#include "NoxSearchColorCriteria.h"
#include "NoxSearchContext.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchNameCriteria.h"

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;

/// An output pointer must come in null: what it held would leak.
template <class T>
bool IsFreeOutput(T* output) {
    return output == nullptr || NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
}

/// A new reference to the object's interface, or E_FAIL and null.
template <class Interface>
HRESULT HandOver(NoxBaseUnknown* object, Interface*& result) {
    void* found = nullptr;
    if (!object || Failed(object->QueryInterface(Interface::ClassId(), &found)) || !found) {
        return E_FAIL;
    }
    result = static_cast<Interface*>(found);
    return S_OK;
}

} // namespace

HRESULT NoxApfSearchServices::DecodeStringToCriterion(const NoxUnicodeString& text, bool notify,
                                                      NoxIIniSearchCriterion*& criterion) {
    if (!IsFreeOutput(criterion)) {
        return E_FAIL;
    }
    return HandOver(Analyser::DecodeStringToCriteria(text, notify).get(), criterion);
}

HRESULT NoxApfSearchServices::GetQueryAndContextFromString(const NoxUnicodeString& text, NoxUnicodeString& query,
                                                           NoxIIniSearchContext*& context, bool transFormat) {
    if (!IsFreeOutput(context)) {
        return E_FAIL;
    }
    NoxHandle<NoxSearchContext> made;
    if (Failed(Analyser::GetQueryAndContextFromString(text, query, made, transFormat))) {
        return E_FAIL;
    }
    return HandOver(made.get(), context);
}

HRESULT NoxApfSearchServices::CorrectString(const NoxUnicodeString& value, NoxUnicodeString& result) {
    return CorrectString(value, false, result);
}

HRESULT NoxApfSearchServices::CorrectString(const NoxUnicodeString& value, bool keepWildcard,
                                            NoxUnicodeString& result) {
    result = Analyser::CorrectString(value);
    if (!keepWildcard) {
        result = Analyser::SurroundString(result, NoxUnicodeString(Analyser::_WILD_CARD_STRING));
    }
    return S_OK;
}

HRESULT NoxApfSearchServices::TestNumValidity(const NoxUnicodeString& text, bool real, NoxUnicodeString& number,
                                              NoxUnicodeString& rest) {
    return Analyser::TestNumValidity(text, real, number, rest);
}

HRESULT NoxApfSearchServices::TestNumValidity(const NoxUnicodeString& text, bool real) {
    return Analyser::TestNumValidity(text, real);
}

HRESULT NoxApfSearchServices::ConvertFromTransFormatToNLS(const NoxUnicodeString& query, NoxUnicodeString& result) {
    return Analyser::ConvertFromTransFormatToNLS(query, result);
}

HRESULT NoxApfSearchServices::ConvertFromNLSToTransFormat(const NoxUnicodeString& query, NoxUnicodeString& result) {
    return Analyser::ConvertFromNLSToTransFormat(query, result);
}

HRESULT NoxApfSearchServices::GetWildCardCharacter(NoxUnicodeChar& character) {
    character = Analyser::_WILD_CARD_STRING;
    return S_OK;
}

HRESULT NoxApfSearchServices::GetObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name) {
    return NoxSearchNameCriteria::GetObjectName(object, name);
}

HRESULT NoxApfSearchServices::GetObjectGraphName(const NoxBaseUnknown_var& object, NoxUnicodeString& name) {
    return NoxSearchGraphNameCriteria::GetObjectName(object, name);
}

HRESULT NoxApfSearchServices::FindColorNameFromRGBColorCode(const unsigned int* rgb, NoxUnicodeString& name) {
    return NoxSearchColorCriteria::FindColorName(rgb, name);
}

HRESULT NoxApfSearchServices::FindRGBColorCodeFromObject(const NoxBaseUnknown_var& object, unsigned int*& rgb) {
    return NoxSearchColorCriteria::FindRGBColorCode(object, rgb);
}

HRESULT NoxApfSearchServicesExt::CreateInstance(NoxBaseUnknown_var& instance) {
    instance = NoxNew<NoxApfSearchServices>();
    return S_OK;
}
