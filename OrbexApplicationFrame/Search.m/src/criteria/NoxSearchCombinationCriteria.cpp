/*
 * Combines two search criteria as intersection, union or subtraction. Each operator is a pairing
 * of two small parts: a question put to an operand (Selection, LayerOf, LayerNumber) and a rule
 * for merging the answers (Both, Either, LeftOnly). Operands may be missing, and the rules settle
 * what that means. Topology answers and types are merged separately, and the query text is built
 * from the texts of the operands, so nested combinations work by recursion.
 */
#include "NoxSearchCombinationCriteria.h"

#include "NoxSearchTypeCriteria.h"

#include <utility>

namespace {

// Recognised by class name at run time; a missing operand is simply not a layer criterion.
bool IsLayerCriterion(const NoxSearchCriteria* operand) {
    return operand && operand->IsAKindOf("NoxSearchLayerCriteria");
}

// A combination counts as well, since it passes the question on to its own operands.
bool KnowsLayerNumbers(const NoxSearchCriteria* operand) {
    return IsLayerCriterion(operand) || NoxCast<NoxSearchCOMBINATIONCriteria>(operand);
}

// The questions that an operator passes on to an operand.

auto Selection(const NoxBaseUnknown_var& object) {
    // Holds the object by reference, so the returned question must be used while the caller's
    // object still exists. The callers here use it within one expression.
    return [&object](NoxSearchCriteria& operand) { return operand.IsSelected(object); };
}

auto LayerOf(const NoxBaseUnknown_var& object) {
    return [&object](NoxSearchCriteria& operand) {
        // Only a direct layer criterion is asked about the layer. Other operands, nested
        // combinations included, are asked whether they select the object.
        return IsLayerCriterion(&operand) ? operand.IsLayerNumberMatching(object) : operand.IsSelected(object);
    };
}

auto LayerNumber(int layer) {
    return [layer](NoxSearchCriteria& operand) {
        return KnowsLayerNumbers(&operand) ? operand.IsLayerNumberMatching(layer) : E_FAIL;
    };
}

// How the three operators combine the answers. An operand's own code is passed on wherever it decides.

HRESULT Both(NoxSearchCriteria* left, NoxSearchCriteria* right, auto ask) {
    // The right operand is asked only if the left one succeeds. With either operand missing
    // nothing matches, and neither is asked.
    const HRESULT answer = left && right ? ask(*left) : E_FAIL;
    return Failed(answer) ? answer : ask(*right);
}

HRESULT Either(NoxSearchCriteria* left, NoxSearchCriteria* right, auto ask) {
    const HRESULT answer = left ? ask(*left) : E_FAIL;
    // A success on the left saves asking the right. A missing operand leaves the decision to the
    // other one, and with both missing the result is E_FAIL.
    return Succeeded(answer) || !right ? answer : ask(*right);
}

HRESULT LeftOnly(NoxSearchCriteria* left, NoxSearchCriteria* right, auto ask) {
    const HRESULT answer = left && right ? ask(*left) : E_FAIL;
    if (Failed(answer)) {
        return answer;
    }
    // The right answer is inverted, so its own code cannot be passed on. A failure of any kind on
    // the right counts as "not excluded" and lets the object through.
    return Failed(ask(*right)) ? S_OK : E_FAIL;
}

/// A missing operand neither asks for cells nor rules them out.
HRESULT TopologyAnswerOf(NoxSearchCriteria* operand) {
    // Three answers are in play: S_OK asks for cells, E_FAIL rules them out, and S_FALSE does
    // neither.
    return operand ? operand->IsTopologyCriterion() : S_FALSE;
}

NoxString TopologyTypeOf(NoxSearchCriteria* operand) {
    NoxString type;
    if (operand) {
        operand->GetTopologyType(type);
    }
    return type;
}

/// The narrowest topology type that covers both.
NoxString Widen(const NoxString& left, const NoxString& right) {
    // An empty type puts no demand on the result, so the other side wins. Types A and B that
    // differ give kAnyTopologyType, and two empty ones stay empty.
    if (left.IsEmpty() || left == right) {
        return right;
    }
    return right.IsEmpty() ? left : NoxSearchCriteria::kAnyTopologyType;
}

HRESULT TextOf(NoxSearchCriteria& operand, NoxSearchCriteria::Reading reading, NoxUnicodeString& text) {
    return reading == NoxSearchCriteria::Reading::Localized ? operand.GetNLSQuery(text)
                                                            : operand.GetTransFormatQuery(text);
}

/// Whether the two read as one term: workbench.type.condition. Only a type of a workbench with search information
/// writes that form; "Type=Box.condition" or "*.condition" would not read back, and the journal replays what is
/// written.
bool IsTypeWithCondition(const NoxSearchCriteria* left, const NoxSearchCriteria* right) {
    const auto* const type = NoxCast<NoxSearchTypeCriteria>(left);
    // The right side must be a plain condition; a second type or a combination gets the ordinary
    // form with "&" and parentheses.
    return type && type->IsQualifiedType() && !NoxCast<NoxSearchTypeCriteria>(right) &&
           !NoxCast<NoxSearchCOMBINATIONCriteria>(right);
}

NoxSearchCriteria* CriterionBehind(NoxIIniSearchCriterion* criterion) {
    return criterion ? NoxCast<NoxSearchCriteria>(criterion->GetImpl()) : nullptr;
}

} // namespace

NoxSearchCOMBINATIONCriteria::NoxSearchCOMBINATIONCriteria(NoxHandle<NoxSearchCriteria> left,
                                                           NoxHandle<NoxSearchCriteria> right)
    : _right(std::move(right)), _left(std::move(left)) {}

HRESULT NoxSearchCOMBINATIONCriteria::SetParameters(NoxIIniSearchCriterion* left, NoxIIniSearchCriterion* right) {
    // Held first: the present operands may be all that keeps the new ones alive.
    const NoxHandle<NoxSearchCriteria> newLeft = CriterionBehind(left);
    const NoxHandle<NoxSearchCriteria> newRight = CriterionBehind(right);
    const bool complete = newLeft && newRight;
    // Both operands are replaced or both are dropped: if one of the new ones is unusable, the
    // earlier pair is gone too and the combination is incomplete.
    _left = complete ? newLeft : nullptr;
    _right = complete ? newRight : nullptr;
    return Answer(complete);
}

HRESULT NoxSearchCOMBINATIONCriteria::WriteOperands(Reading reading, std::string_view sign,
                                                    NoxUnicodeString& query) const {
    if (!IsComplete()) {
        return E_FAIL;
    }
    NoxUnicodeString text;
    NoxUnicodeString untouched;
    // The localized form is written in place, and a failure leaves what there was of it.
    NoxUnicodeString& written = reading == Reading::Localized ? query : untouched;
    written = "(";
    // Each operand is paired with what follows it, so a and b with the sign " + " give "(a + b)".
    for (const auto& [operand, follower] : {std::pair(GetLeft(), sign), {GetRight(), ")"}}) {
        if (const HRESULT result = TextOf(*operand, reading, text); Failed(result)) {
            // The localized form hands on the operand's own code, while the other form reports a
            // plain E_FAIL.
            return reading == Reading::Localized ? result : E_FAIL;
        }
        written.Append(text).Append(follower);
    }
    // For the localized form both names refer to the same string. For the other form this is the
    // first change to query, so a failure above leaves it untouched.
    query = written;
    return S_OK;
}

HRESULT NoxSearchINTERCriteria::IsSelected(const NoxBaseUnknown_var& object) {
    return Both(GetLeft(), GetRight(), Selection(object));
}

HRESULT NoxSearchINTERCriteria::IsLayerNumberMatching(int layer) {
    return Both(GetLeft(), GetRight(), LayerNumber(layer));
}

HRESULT NoxSearchINTERCriteria::IsLayerNumberMatching(const NoxBaseUnknown_var& object) {
    return Both(GetLeft(), GetRight(), LayerOf(object));
}

HRESULT NoxSearchINTERCriteria::IsTopologyCriterion() {
    const HRESULT left = TopologyAnswerOf(GetLeft());
    // When the left operand already asks for cells the right one is not consulted, and S_OK stands
    // in for its answer.
    const HRESULT right = left == S_OK ? S_OK : TopologyAnswerOf(GetRight());
    if (right == S_OK) {
        return S_OK;
    }
    // Cells are ruled out only when both operands rule them out; a missing operand answers S_FALSE
    // and so prevents that.
    return left == E_FAIL && right == E_FAIL ? E_FAIL : S_FALSE;
}

HRESULT NoxSearchINTERCriteria::GetTopologyType(NoxString& type) {
    type = Widen(TopologyTypeOf(GetLeft()), TopologyTypeOf(GetRight()));
    return S_OK;
}

HRESULT NoxSearchINTERCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    // Both texts are collected before query is written, so a failing operand leaves it unchanged.
    NoxUnicodeString left;
    NoxUnicodeString right;
    if (!IsComplete() || Failed(TextOf(*GetLeft(), reading, left)) || Failed(TextOf(*GetRight(), reading, right))) {
        return E_FAIL;
    }
    if (IsTypeWithCondition(GetLeft(), GetRight())) {
        query = left + "." + right;
    } else {
        // Two operands with the same text are written once: a with a gives "a", whereas a with b
        // gives "(a & b)".
        query = left == right ? left : "(" + left + " & " + right + ")";
    }
    return S_OK;
}

HRESULT NoxSearchUNIONCriteria::IsSelected(const NoxBaseUnknown_var& object) {
    return Either(GetLeft(), GetRight(), Selection(object));
}

HRESULT NoxSearchUNIONCriteria::IsLayerNumberMatching(int layer) {
    // A left operand that cannot answer for layer numbers fails the union here, before the right
    // one is asked.
    if (GetLeft() && !KnowsLayerNumbers(GetLeft())) {
        return E_FAIL;
    }
    return Either(GetLeft(), GetRight(), LayerNumber(layer));
}

HRESULT NoxSearchUNIONCriteria::IsLayerNumberMatching(const NoxBaseUnknown_var& object) {
    // If only the right operand is a layer criterion it is asked first, and the left one is needed
    // only when that fails.
    if (!IsLayerCriterion(GetLeft()) && IsLayerCriterion(GetRight())) {
        return Either(GetRight(), GetLeft(), LayerOf(object));
    }
    return Either(GetLeft(), GetRight(), LayerOf(object));
}

HRESULT NoxSearchUNIONCriteria::IsTopologyCriterion() {
    const HRESULT left = TopologyAnswerOf(GetLeft());
    // A firm answer needs both operands to agree on it. One S_OK with one E_FAIL, or a missing
    // operand, gives S_FALSE.
    return (left == S_OK || left == E_FAIL) && TopologyAnswerOf(GetRight()) == left ? left : S_FALSE;
}

HRESULT NoxSearchUNIONCriteria::GetTopologyType(NoxString& type) {
    const NoxString left = TopologyTypeOf(GetLeft());
    const NoxString right = TopologyTypeOf(GetRight());
    // The order of the tests protects the last one: a missing operand has an empty type, so both
    // pointers are known to be set once neither type is empty.
    if (left.IsEmpty() || right.IsEmpty() || left == right ||
        (GetLeft()->IsTopologyCriterion() != E_FAIL && GetRight()->IsTopologyCriterion() != E_FAIL)) {
        type = Widen(left, right);
        return S_OK;
    }
    // A subtraction that matches no cell still names every kind, and must not widen the other operand's.
    if (left == kAnyTopologyType || right == kAnyTopologyType) {
        type = left == kAnyTopologyType ? right : left;
        return S_OK;
    }
    // Here the types differ, neither is the general one, and at least one operand rules cells out,
    // so no common type is given.
    type = {};
    return S_FALSE;
}

HRESULT NoxSearchUNIONCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    // In the localized form a lone operand writes itself, without sign or parentheses. The other
    // form needs both operands and fails in WriteOperands otherwise.
    NoxSearchCriteria* const present = GetLeft() ? GetLeft() : GetRight();
    if (reading == Reading::Localized && present && !IsComplete()) {
        return present->GetNLSQuery(query);
    }
    return WriteOperands(reading, " + ", query);
}

HRESULT NoxSearchSOUSTCriteria::IsSelected(const NoxBaseUnknown_var& object) {
    return LeftOnly(GetLeft(), GetRight(), Selection(object));
}

HRESULT NoxSearchSOUSTCriteria::IsLayerNumberMatching(int layer) {
    // The right operand is checked beforehand because LeftOnly takes its failure as "not
    // excluded". An operand that knows no layer numbers would fail for that reason and make the
    // subtraction match.
    return Answer(KnowsLayerNumbers(GetRight()) && Succeeded(LeftOnly(GetLeft(), GetRight(), LayerNumber(layer))));
}

HRESULT NoxSearchSOUSTCriteria::IsLayerNumberMatching(const NoxBaseUnknown_var& object) {
    return LeftOnly(GetLeft(), GetRight(), LayerOf(object));
}

HRESULT NoxSearchSOUSTCriteria::IsTopologyCriterion() {
    // What is subtracted cannot add cells, so the left operand decides alone. Without one the
    // answer is E_FAIL, not the S_FALSE used for a missing operand elsewhere.
    return GetLeft() ? GetLeft()->IsTopologyCriterion() : E_FAIL;
}

HRESULT NoxSearchSOUSTCriteria::GetTopologyType(NoxString& type) {
    const NoxString left = TopologyTypeOf(GetLeft());
    // An empty left type is reported as the general one, even if the left operand matches no cell.
    // The union's GetTopologyType allows for this.
    type = left.IsEmpty() ? kAnyTopologyType : left;
    return S_OK;
}

HRESULT NoxSearchSOUSTCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    return WriteOperands(reading, " - ", query);
}
