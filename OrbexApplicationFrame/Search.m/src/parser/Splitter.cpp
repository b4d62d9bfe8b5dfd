/*
 * Turns the text of a query into a tree of criteria. Splitter marks the quoted characters and
 * pairs the parentheses once, then works on index ranges of that one text. AnalyseGroups deals
 * with the parentheses and passes parts without any to CreateComplexCriteria, which cuts at the
 * first operator and sends each operand to DispatchCriteriaGeneration. On the way back Join
 * combines the two sides, folding plain type criteria into one where the meaning allows it. A null
 * result at any level makes the whole query fail.
 */
#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxScopeGuard.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchTypeCriteria.h"

#include <algorithm>
#include <utility>

using namespace nox::search;

namespace {

/// Criteria recurse on their operands, so a tree built from typed text must not be as deep as that text is long.
constexpr int kMaxDepth = 1000;

// The result is null for a criterion that must not be merged. The pointer does not own: the handle
// passed in keeps the object alive.
NoxSearchTypeCriteria* AsPlainTypes(const Criteria& criteria) {
    const bool special =
        criteria->IsAKindOf("NoxTypeCriteriaForTopology") || criteria->IsAKindOf("NoxTypeCriteriaForQ7Model");
    return special ? nullptr : NoxCast<NoxSearchTypeCriteria>(criteria.get());
}

// A type criterion that searches no type selects every object that it does not exclude. Two are merged into one unless
// that would turn either into something else.

bool CanUnite(const NoxSearchTypeCriteria& left, const NoxSearchTypeCriteria& right) {
    const NoxSearchTypeList& searched = left.GetSearchedTypes();
    // The right side here means everything but its exclusions, which a list of added types cannot
    // express.
    if (right.GetSearchedTypes().IsEmpty()) {
        return false;
    }
    if (searched.IsEmpty()) {
        // If the left side means "all but B", adding A would narrow it to A. A wildcard or an
        // empty list of exclusions rules that out.
        return left.HasWildCard() || left.GetNotSearchedTypes().IsEmpty();
    }
    // The merge is refused when each side excludes every type that the other searches, since no
    // searched type would be left to select.
    const auto stays = [&](const auto& type) { return !right.GetNotSearchedTypes().Contains(type); };
    const auto joins = [&](const auto& type) { return !left.GetNotSearchedTypes().Contains(type); };
    return std::ranges::any_of(searched, stays) || std::ranges::any_of(right.GetSearchedTypes(), joins);
}

// Taking Point from a criterion that searches only Point would empty its list, and an empty list
// selects everything. So at least one searched type has to remain, unless the left side searched
// none to begin with. The right side must be a pure list of types, without exclusions.
bool CanSubtract(const NoxSearchTypeCriteria& left, const NoxSearchTypeCriteria& right) {
    const auto stays = [&](const auto& type) { return !right.GetSearchedTypes().Contains(type); };
    return !right.GetSearchedTypes().IsEmpty() && right.GetNotSearchedTypes().IsEmpty() &&
           (left.GetSearchedTypes().IsEmpty() || std::ranges::any_of(left.GetSearchedTypes(), stays));
}

/// Null when `sign` is no operator.
Criteria Join(Criteria left, char32_t sign, Criteria right) {
    // Both operands must be non-null. A merge changes the left criterion in place and returns it,
    // so these pointers are used only before the handles are moved.
    NoxSearchTypeCriteria* const leftTypes = AsPlainTypes(left);
    NoxSearchTypeCriteria* const rightTypes = AsPlainTypes(right);
    switch (sign) {
    case U'+':
        if (leftTypes && rightTypes && CanUnite(*leftTypes, *rightTypes)) {
            leftTypes->AddFrom(rightTypes);
            return left;
        }
        return NoxNew<NoxSearchUNIONCriteria>(std::move(left), std::move(right));
    case U'-':
        if (leftTypes && rightTypes && CanSubtract(*leftTypes, *rightTypes)) {
            leftTypes->RemoveFrom(rightTypes);
            return left;
        }
        return NoxNew<NoxSearchSOUSTCriteria>(std::move(left), std::move(right));
    case U'&':
        return NoxNew<NoxSearchINTERCriteria>(std::move(left), std::move(right));
    default:
        return nullptr;
    }
}

} // namespace

/// Cuts a query at its parentheses and operators. Stored macros rely on this: operators have no precedence and group
/// to the right.
class Analyser::Splitter {
public:
    // Pairs the parentheses with a stack: "(a+(b))" gives 5 for position 3 and 6 for position 0.
    // Quoted ones do not count. An opening one without a partner keeps kNowhere, which lies beyond
    // every range, and AnalyseGroups refuses it for that.
    explicit Splitter(const NoxUnicodeString& query)
        : _text(query.ToUtf32()), _quoted(FindQuoted(_text, Pairing::FromStart)), _closing(_text.size(), kNowhere) {
        std::vector<std::size_t> open;
        for (std::size_t position = 0; position < _text.size(); ++position) {
            if (Is(position, U'(')) {
                open.push_back(position);
            } else if (Is(position, U')') && !open.empty()) {
                _closing[open.back()] = position;
                open.pop_back();
            }
        }
    }

    Criteria Analyse() const { return AnalyseGroups({0, _text.size()}, 0); }
    Criteria AnalyseFlat() const { return CreateComplexCriteria({0, _text.size()}, 0); }

private:
    static constexpr std::size_t kNowhere = std::u32string::npos;

    // Half open, with positions in the whole text, so _quoted and _closing apply to every part
    // without being rebuilt.
    struct Range {
        std::size_t begin;
        std::size_t end;

        bool IsEmpty() const { return begin >= end; }
    };

    // Splits at the operator behind a leading group, or else at the first one before the group.
    // "a+b+(c)" gives "a" and "b+(c)", and the right part is analysed in the same way.
    Criteria AnalyseGroups(Range range, int depth) const {
        range = Unwrap(range);
        const std::size_t open = Find(range, U'(');
        // Too deep a nesting also goes to CreateComplexCriteria, which refuses it by the same
        // limit and notes the reason.
        if (open == range.end || depth > kMaxDepth) {
            return CreateComplexCriteria(range, depth);
        }
        const bool startsWithGroup = open == range.begin;
        // Refuses a closing parenthesis ahead of the first opening one, and a leading group that
        // does not close within the range.
        if (Find({range.begin, open}, U')') != open || (startsWithGroup && _closing[open] >= range.end)) {
            return nullptr;
        }
        const std::size_t sign =
            FindOperator(startsWithGroup ? Range{_closing[open] + 1, range.end} : Range{range.begin, open});
        Trace(range, sign);
        Criteria left =
            AnalyseGroups(startsWithGroup ? Range{open + 1, _closing[open]} : Range{range.begin, sign}, depth + 1);
        // Without an operator behind a leading group, sign is the end of the range. The minimum
        // then gives an empty right part, which is refused, so _text[sign] is not read past the
        // end.
        Criteria right = AnalyseGroups({std::min(sign + 1, range.end), range.end}, depth + 1);
        // With no operator before the group, as in "a(b)", sign stands on the parenthesis, and
        // Join answers null.
        return left && right ? Join(std::move(left), _text[sign], std::move(right)) : nullptr;
    }

    /// For a part without parentheses.
    Criteria CreateComplexCriteria(Range range, int depth) const {
        if (depth > kMaxDepth) {
            return Refuse(Message("QueryTooLong", "The query has too many operators."));
        }
        const std::size_t sign = FindOperator(range);
        Trace(range, sign);
        // Covers an empty part, "+a" and "a+". Without any operator sign is the end itself, which
        // the last test lets through.
        if (range.IsEmpty() || sign == range.begin || sign + 1 == range.end) {
            return Refuse(MisplacedOperator());
        }
        Criteria left = DispatchCriteriaGeneration(TextOf({range.begin, sign}));
        // A refused left operand ends the work here, so the right one adds no reasons of its own.
        if (!left || sign == range.end) {
            return left;
        }
        Criteria right = CreateComplexCriteria({sign + 1, range.end}, depth + 1);
        return right ? Join(std::move(left), _text[sign], std::move(right)) : nullptr;
    }

    /// Takes off the blanks at both ends, and the parentheses that enclose all the rest.
    Range Unwrap(Range range) const {
        while (!range.IsEmpty()) {
            if (_text[range.begin] == _BLANK_STRING.Code()) {
                ++range.begin;
            } else if (_text[range.end - 1] == _BLANK_STRING.Code()) {
                --range.end;
            } else if (_closing[range.begin] == range.end - 1) {
                // Only a pair that spans the whole range comes off. In "(a)+(b)" the first
                // parenthesis closes at 2, not 6, so both groups stay.
                range = {range.begin + 1, range.end - 1};
            } else {
                break;
            }
        }
        return range;
    }

    bool Is(std::size_t position, char32_t character) const {
        return _text[position] == character && !_quoted[position];
    }

    // Both give the end of the range when there is none.

    std::size_t Find(Range range, char32_t character) const {
        while (!range.IsEmpty() && !Is(range.begin, character)) {
            ++range.begin;
        }
        return range.begin;
    }

    std::size_t FindOperator(Range range) const {
        while (!range.IsEmpty() &&
               (_quoted[range.begin] || !IsOperator(_text[range.begin]) || IsMinusSign(range.begin))) {
            ++range.begin;
        }
        return range.begin;
    }

    // A minus directly after "=", "<" or ">" belongs to the number: "weight>-5" has no operator.
    // With a blank between them it does count as one.
    bool IsMinusSign(std::size_t position) const {
        constexpr std::u32string_view kComparisons = U"=<>";
        return _text[position] == U'-' && position > 0 && kComparisons.find(_text[position - 1]) != kNowhere;
    }

    NoxUnicodeString TextOf(Range range) const {
        return NoxUnicodeString(std::u32string_view(_text).substr(range.begin, range.end - range.begin));
    }

    void Trace(Range range, std::size_t sign) const {
        // The test spares building the text when nothing is traced.
        if (NoxSearchTracing()) {
            NoxSearchTraceValue("String", TextOf(range));
            NoxSearchTraceValue("Operator", static_cast<int>(sign - range.begin));
        }
    }

    // The order of these members matters: the constructor fills the other two from _text.
    std::u32string _text;
    std::vector<bool> _quoted;
    std::vector<std::size_t> _closing; ///< For each opening parenthesis, the position of its partner.
};

Criteria Analyser::AnalyseString(const NoxUnicodeString& text) {
    return Splitter(text).Analyse();
}

// Parentheses get no treatment here and stay in the text of the operands.
Criteria Analyser::CreateComplexCriteria(const NoxUnicodeString& text) {
    return Splitter(text).AnalyseFlat();
}

Criteria Analyser::CreateTypeComplexCriteria(const NoxUnicodeString& text) {
    // Puts back the former value, not false, so that a call nested in another type query leaves
    // the outer one's flag set. The guard does this on every way out.
    const bool wasTypeQuery = std::exchange(_typeQuery, true);
    const NoxScopeGuard restore([wasTypeQuery] { _typeQuery = wasTypeQuery; });
    return CreateComplexCriteria(text);
}
