/*
 * Checks and carries out moves and sorts of an object's children, and records them for undo. Move
 * and Sort both work on a copy of the present order and hand the result to ChangeOrder, which
 * records the change, applies it to the father and refills the caller's list. Positions count from
 * 1.
 */
#include "ChildOrder.h"

#include "NoxDiaNoEngine.h"
#include "NoxMsgCatalog.h"

#include <algorithm>
#include <utility>

namespace orbex {
namespace {

constexpr const char* kAscending = "ascending sort";
constexpr const char* kDescending = "descending sort";

} // namespace

HRESULT ChildOrder::CheckMove(int from, int to, const NoxListValNoxBaseUnknown_var& children,
                              NoxUnicodeString& reason) {
    // The user can undo while the list is on show.
    const auto isSame = [](const auto& listed, const auto& child) { return NoxSameObject(listed.get(), child.get()); };
    if (!std::ranges::equal(children, GetFather().GetChildObjects(), isSame)) {
        reason = NoxMsgCatalog::BuildMessage("PrtDocument", "OrderChanged");
        return E_FAIL;
    }
    // Both ends must lie within 1 and the number of children; an empty list therefore refuses any
    // move.
    return std::min(from, to) >= 1 && std::max(from, to) <= children.Size() ? S_OK : E_INVALIDARG;
}

HRESULT ChildOrder::Move(int from, int to, NoxListValNoxBaseUnknown_var& children) {
    NoxUnicodeString reason;
    if (const HRESULT result = CheckMove(from, to, children, reason); Failed(result)) {
        return result;
    }
    Order order = GetOrder();
    const NoxHandle<ModelObject> moved = order[from - 1];
    order.erase(order.begin() + (from - 1));
    // The position counts after the removal, so the child ends up at "to" in either direction:
    // with A, B, C, a move from 1 to 3 gives B, C, A, and one from 3 to 1 gives C, A, B.
    order.insert(order.begin() + (to - 1), moved);
    ChangeOrder(std::move(order), children);
    return S_OK;
}

NoxListValNoxUnicodeString ChildOrder::GetSortNames() {
    return {kAscending, kDescending};
}

HRESULT ChildOrder::Sort(const NoxUnicodeString& name, NoxListValNoxBaseUnknown_var& children) {
    if (!GetSortNames().Contains(name)) {
        return E_INVALIDARG;
    }
    Order order = GetOrder();
    std::ranges::stable_sort(order, [ascending = name == kAscending](const auto& left, const auto& right) {
        // Descending swaps the operands instead of reversing the result, so children of equal name
        // keep their present order both ways.
        return ascending ? left->GetAlias() < right->GetAlias() : right->GetAlias() < left->GetAlias();
    });
    ChangeOrder(std::move(order), children);
    return S_OK;
}

ChildOrder::Order ChildOrder::GetOrder() const {
    const auto children = GetFather().GetChildObjects();
    return {children.begin(), children.end()};
}

void ChildOrder::ChangeOrder(Order order, NoxListValNoxBaseUnknown_var& children) {
    const NoxHandle<ModelObject> father = &GetFather();
    if (NoxDiaNoEngine* const engine = NoxDiaNoEngine::GetNoEngine()) {
        // The record must be made before SetChildOrder, as it reads the former order from the
        // father. It copies the new one, which is moved away below, and its handle keeps the
        // father alive.
        engine->AddPendingRecord(
            NoxNew<NoxCommandGlobalUndo>([father, former = GetOrder()] { father->SetChildOrder(former); },
                                         [father, order] { father->SetChildOrder(order); }));
    }
    father->SetChildOrder(std::move(order));
    children = NoxListValNoxBaseUnknown_var(father->GetChildren());
}

} // namespace orbex
