#include "ChildOrder.h"

#include "NoxDiaNoEngine.h"
#include "NoxMsgCatalog.h"
#include "NoxNavigController.h"

#include <algorithm>
#include <utility>

namespace orbex {
namespace {

constexpr const char* kAscending = "ascending sort";
constexpr const char* kDescending = "descending sort";

void SetOrder(ModelObject& father, std::vector<NoxHandle<ModelObject>> order) {
    father.SetChildOrder(std::move(order));
    for (const NoxNavigController* const controller : NoxNavigController::GetControllers()) {
        // A tree that follows another structure, such as the alternatives of a selection, has not changed.
        if (!controller->GetNavigationInterface() && !controller->GetAssociatedElements(&father).IsEmpty()) {
            controller->GetContainer()->Refresh();
        }
    }
}

} // namespace

HRESULT ChildOrder::CheckMove(int from, int to, const NoxListValNoxBaseUnknown_var& children,
                              NoxUnicodeString& reason) {
    // The user can undo while the list is on show.
    const auto isSame = [](const auto& listed, const auto& child) { return NoxSameObject(listed.get(), child.get()); };
    if (!std::ranges::equal(children, GetFather().GetChildObjects(), isSame)) {
        reason = NoxMsgCatalog::BuildMessage("PrtDocument", "OrderChanged");
        return E_FAIL;
    }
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
        engine->AddPendingRecord(
            NoxNew<NoxCommandGlobalUndo>([father, former = GetOrder()] { SetOrder(*father, former); },
                                         [father, order] { SetOrder(*father, order); }));
    }
    SetOrder(*father, std::move(order));
    children = NoxListValNoxBaseUnknown_var(father->GetChildren());
}

} // namespace orbex
