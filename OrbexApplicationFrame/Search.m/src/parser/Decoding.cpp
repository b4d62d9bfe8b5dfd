/*
 * Decodes a query string into criteria by up to two readings of the same text: a localized one,
 * then a trans-format one if the first gives nothing. The parser's state is static and reset at
 * the start of a decoding, so one must end before the next begins. Errors gather in _ErrorsList
 * and are taken out between the readings, so that each keeps its own for the message.
 */
#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxScopeGuard.h"
#include "NoxSearchCriteria.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

using namespace nox::search;

NoxListValNoxUnicodeString Analyser::_ErrorsList;
bool Analyser::_transFormatQuery = false;
bool Analyser::_typeQuery = false;
NoxUnicodeString Analyser::_firstPrefix;

namespace {

using Errors = std::vector<NoxUnicodeString>;

/// Empties the parser's list, and gives each of its errors once.
Errors TakeErrors() {
    Errors errors;
    std::unordered_set<NoxUnicodeString> seen;
    // The exchange empties the list before the loop starts. The order of first appearance is kept:
    // A, B, A gives A, B.
    for (const NoxUnicodeString& error : std::exchange(Analyser::_ErrorsList, {})) {
        if (seen.insert(error).second) {
            errors.push_back(error);
        }
    }
    return errors;
}

NoxUnicodeString AsLines(const Errors& errors) {
    NoxUnicodeString lines;
    for (const NoxUnicodeString& error : errors) {
        lines += (lines.IsEmpty() ? "* " : "\n* ") + error;
    }
    return lines;
}

NoxUnicodeString Section(const NoxUnicodeString& header, Errors errors) {
    // A vague error is dropped only beside others; alone, it is all there is to show.
    if (errors.size() > 1) {
        std::erase(errors, VagueSyntaxError());
    }
    return header + "\n" + AsLines(errors);
}

NoxUnicodeString Header(const char* key, const char* defaultText) {
    return "\t\t" + Analyser::use_catalog(key, defaultText);
}

/// Nobody can tell which of the two forms the user meant, so both sets of errors are shown unless they agree.
NoxUnicodeString DescribeTwoFailures(const Errors& localized, const Errors& neutral) {
    // The order of the errors does not matter here. Two empty lists also agree, and give an empty
    // text.
    if (std::ranges::is_permutation(localized, neutral)) {
        return AsLines(neutral);
    }
    NoxUnicodeString second =
        Section(Header("ForTFQuery", "If the query is trans-format, here are the mistakes:"), neutral);
    if (localized.empty()) {
        return second;
    }
    return Section(Header("ForNLSQuery", "If the query is NLS, here are the mistakes:"), localized) + "\n\n\n" + second;
}

HRESULT Convert(const NoxUnicodeString& query, HRESULT (NoxSearchCriteria::*write)(NoxUnicodeString&),
                NoxUnicodeString& result) {
    // Decodes without notifying, so a failure shows only as E_FAIL and the errors stay in
    // _ErrorsList.
    const Criteria criteria = Analyser::DecodeStringToCriteria(query, false);
    return criteria ? (*criteria.*write)(result) : E_FAIL;
}

} // namespace

Criteria Analyser::DecodeStringToCriteria(const NoxUnicodeString& query, bool notify) {
    InitTypeList();
    _firstPrefix = {};
    _ErrorsList = {};
    _selectionExpected = false;
    _referenceRefused = false;

    Criteria criteria;
    std::optional<Errors> localizedErrors;
    // Peeling changes the text in place, and both readings work on the peeled text.
    if (NoxUnicodeString text = query; !CheckAndPeelString(text)) {
        NoxSearchTraceLine("  Error in the input string");
    } else {
        NoxSearchTraceLine("  Analyse NLS...");
        criteria = AnalyseString(text);
        // A missing selection or a refused reference is no matter of language, so a second reading
        // would not help.
        if (!criteria && !_selectionExpected && !_referenceRefused) {
            NoxSearchTraceLine("  Analyse TransFormat...");
            localizedErrors = TakeErrors();
            _transFormatQuery = true;
            // Clears the flag however the block is left, so that the next decoding starts with the
            // localized reading.
            const NoxScopeGuard firstReadingAgain([] { _transFormatQuery = false; });
            criteria = AnalyseString(text);
        }
    }
    // Ends without a message, even when notify is set; _selectionExpected stays set to tell the
    // caller why.
    if (_selectionExpected) {
        NoxSearchTraceLine("  SelectionExpected in DecodeStringToCriteria");
        _ErrorsList = {};
        return nullptr;
    }
    if (notify) {
        const Errors errors = TakeErrors();
        // When a refused reference has prevented the second reading, the same list is passed
        // twice, and DescribeTwoFailures shows it once. Errors are shown even if criteria were
        // found.
        const NoxUnicodeString message = !criteria && (localizedErrors || _referenceRefused)
                                             ? DescribeTwoFailures(localizedErrors.value_or(errors), errors)
                                         : errors.empty() ? NoxUnicodeString()
                                                          : Section({}, errors);
        if (!message.IsEmpty()) {
            NoxKeyboardAnalyser::NotifyError(message);
        }
    }
    return criteria;
}

Criteria Analyser::DecodeTypeStringToCriteria(const NoxUnicodeString& query, bool notify) {
    NoxSearchTraceValue("QueryString", query);
    _typeQuery = true;
    const NoxScopeGuard anyQueryAgain([] { _typeQuery = false; });
    return DecodeStringToCriteria(query, notify);
}

HRESULT Analyser::ConvertFromNLSToTransFormat(const NoxUnicodeString& query, NoxUnicodeString& result) {
    return Convert(query, &NoxSearchCriteria::GetTransFormatQuery, result);
}

HRESULT Analyser::ConvertFromTransFormatToNLS(const NoxUnicodeString& query, NoxUnicodeString& result) {
    return Convert(query, &NoxSearchCriteria::GetNLSQuery, result);
}
