/*
 * Joins two criteria into one node that is itself a criterion, so that nodes nest into a query
 * tree. The base holds the two operands and writes their text; the intersection, union and
 * difference built on it each answer the selection, layer and topology questions by putting them
 * to the operands. Questions therefore run down the tree and answers come back up.
 */
#pragma once

#include "NoxSearchCriteria.h"

#include <string_view>

/// The base of the set operators. Either operand may be missing. The left one is asked first, and the right one only
/// when the answer depends on it.
class NOX_API NoxSearchCOMBINATIONCriteria : public NoxSearchCriteria,
                                             public virtual NoxIIniSearchCombinationCriterion {
    NOX_CLASS(NoxSearchCOMBINATIONCriteria, NoxSearchCriteria, NoxIIniSearchCombinationCriterion);

    // Both operands stay null until SetParameters is called.
    NoxSearchCOMBINATIONCriteria() = default;
    NoxSearchCOMBINATIONCriteria(NoxHandle<NoxSearchCriteria> left, NoxHandle<NoxSearchCriteria> right);

    HRESULT SetParameters(NoxIIniSearchCriterion* left, NoxIIniSearchCriterion* right) override;

    // The pointer is borrowed and is null when the operand is missing; the node's handle keeps the
    // object alive.
    NoxSearchCriteria* GetLeft() const { return _left.get(); }
    NoxSearchCriteria* GetRight() const { return _right.get(); }

protected:
    bool IsComplete() const { return _left && _right; }

    /// Both operands around `sign`, in parentheses.
    HRESULT WriteOperands(Reading reading, std::string_view sign, NoxUnicodeString& query) const;

private:
    // In this order, the left one is released first.
    NoxHandle<NoxSearchCriteria> _right;
    NoxHandle<NoxSearchCriteria> _left;
    // Declared last, so it is destroyed first, while both operands are still held.
    NoxSearchLifeTrace _trace{this};
};

/// left & right
class NOX_API NoxSearchINTERCriteria : public NoxSearchCOMBINATIONCriteria, public NoxIIniSearchAndCriterion {
    NOX_CLASS(NoxSearchINTERCriteria, NoxSearchCOMBINATIONCriteria, NoxIIniSearchAndCriterion);

    using NoxSearchCOMBINATIONCriteria::NoxSearchCOMBINATIONCriteria;

    HRESULT IsSelected(const NoxBaseUnknown_var& object) override;
    // Both overloads are overridden together, since declaring one alone would hide the other from
    // calls made through this class.
    HRESULT IsLayerNumberMatching(int layer) override;
    HRESULT IsLayerNumberMatching(const NoxBaseUnknown_var& object) override;
    HRESULT IsTopologyCriterion() override;
    HRESULT GetTopologyType(NoxString& type) override;

protected:
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;

private:
    NoxSearchLifeTrace _trace{this};
};

/// left + right. With one operand it selects what that one does.
class NOX_API NoxSearchUNIONCriteria : public NoxSearchCOMBINATIONCriteria, public NoxIIniSearchOrCriterion {
    NOX_CLASS(NoxSearchUNIONCriteria, NoxSearchCOMBINATIONCriteria, NoxIIniSearchOrCriterion);

    using NoxSearchCOMBINATIONCriteria::NoxSearchCOMBINATIONCriteria;

    // A yes from the left operand settles the answer; only a no leads to the right one.
    HRESULT IsSelected(const NoxBaseUnknown_var& object) override;
    HRESULT IsLayerNumberMatching(int layer) override;
    HRESULT IsLayerNumberMatching(const NoxBaseUnknown_var& object) override;
    HRESULT IsTopologyCriterion() override;
    HRESULT GetTopologyType(NoxString& type) override;

protected:
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;

private:
    NoxSearchLifeTrace _trace{this};
};

/// left - right
class NOX_API NoxSearchSOUSTCriteria : public NoxSearchCOMBINATIONCriteria, public NoxIIniSearchExceptCriterion {
    NOX_CLASS(NoxSearchSOUSTCriteria, NoxSearchCOMBINATIONCriteria, NoxIIniSearchExceptCriterion);

    using NoxSearchCOMBINATIONCriteria::NoxSearchCOMBINATIONCriteria;

    // Order matters: with left {1, 2, 3} and right {2, 3} this selects 1, and with the operands
    // swapped nothing.
    HRESULT IsSelected(const NoxBaseUnknown_var& object) override;
    HRESULT IsLayerNumberMatching(int layer) override;
    HRESULT IsLayerNumberMatching(const NoxBaseUnknown_var& object) override;
    // S_FALSE is a success code, so SUCCEEDED does not tell it from S_OK.
    HRESULT IsTopologyCriterion() override;
    HRESULT GetTopologyType(NoxString& type) override;

protected:
    // The parentheses keep the grouping: for A = {1, 2} and B = C = {2}, (A - B) - C is {1} but A
    // - (B - C) is {1, 2}.
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;

private:
    NoxSearchLifeTrace _trace{this};
};
