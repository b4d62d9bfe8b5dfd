#pragma once

#include "NoxMsgCatalog.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// What the files of the parser share.
namespace nox::search {

using Analyser = NoxSearchGrammaticalAnalyser;
using Comparison = Analyser::Comparison;
using Criteria = Analyser::Criteria;

/// Which end of a text its quotes are paired from. They differ only when one quote has no partner, which then hides
/// everything on its far side.
enum class Pairing { FromStart, FromEnd };

/// For each character, whether it lies in a quoted segment. The quotes themselves do.
std::vector<bool> FindQuoted(std::u32string_view text, Pairing pairing);

inline bool IsOperator(char32_t character) {
    return character == U'+' || character == U'-' || character == U'&';
}

/// A name or a value as it travels inside the parser: trimmed, with its inner blanks quoted.
NoxUnicodeString ToWorkingForm(const NoxUnicodeString& text);

/// A name or value in working form as the user typed it, for a message.
NoxUnicodeString AsTyped(const NoxUnicodeString& workingForm);

/// Whether a name in working form has to be matched, and cannot simply be compared.
bool IsPattern(const NoxUnicodeString& name);

/// The keyword in upper case, or with "_CAP" in a script that has no case.
NoxUnicodeString CapitalForm(const NoxUnicodeString& keyword);

/// A name that is nothing but the suffix keeps it.
NoxUnicodeString WithoutSuffix(const NoxUnicodeString& name, const NoxUnicodeString& suffix);

/// A name or value written into a query: its blanks and dots read back as they are, any other special character only
/// in quotes.
NoxUnicodeString QuotedWhereNeeded(const NoxUnicodeString& name);

/// Whether a factory was handed an empty output, as it must be; else the failed check "ExpressionCheck:NULL", at the
/// caller's place.
bool IsEmptyOutput(const Criteria& criterion, const char* file = __builtin_FILE(), int line = __builtin_LINE());

inline bool IsEquality(Comparison comparison) {
    return comparison == Comparison::Equal || comparison == Comparison::Different;
}

const Analyser::prefix& PrefixAt(Analyser::PrefixIndex index);

inline NoxUnicodeString Message(const char* key, const NoxUnicodeString& defaultText,
                                const NoxMsgParameters& parameters = {}) {
    return NoxMsgCatalog::BuildMessage("KeyboardInput", key, parameters, defaultText);
}

/// Notes why a query fails, and answers what its reader then does.
inline std::nullptr_t Refuse(NoxUnicodeString reason) {
    Analyser::_ErrorsList.Append(std::move(reason));
    return nullptr;
}

// One key with two defaults. Only the one with the full stop gives way to better reasons in the user's message.
inline NoxUnicodeString SyntaxError() {
    return Message("SyntaxError", "Syntax error");
}

inline NoxUnicodeString VagueSyntaxError() {
    return Message("SyntaxError", "Syntax error.");
}

inline NoxUnicodeString EmptyRange() {
    return Message("WrongToleranceRange", "Inaccurate tolerance scale");
}

inline NoxUnicodeString MisplacedOperator() {
    return Message("OperatorsPosition", "Operators cannot be at the begining or at the end of the string.");
}

} // namespace nox::search
