/*
 * Reads the navigation trees: the roots come from the current window's box, the fathers from each
 * controller that NoxNavigController lists. Both functions return handles in a vector of their
 * own, empty when nothing is found.
 */
#include "TreeAccess.h"

#include "NoxFrmCurrent.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxIGraphNode.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNodeExtension.h"

namespace nox::search {

std::vector<NoxBaseUnknown_var> GetTreeRoots() {
    auto* const window = NoxFrmGetCurrentWindow<NoxFrmNavigGraphicWindow>();
    const NoxNavigBox* const box = window ? window->GetNavigBox() : nullptr;
    if (!box) {
        return {};
    }
    const NoxListValNoxBaseUnknown_var roots = box->GetAllRoots();
    return {roots.begin(), roots.end()};
}

std::vector<NoxBaseUnknown_var> GetFathersInTrees(const NoxBaseUnknown& object) {
    std::vector<NoxBaseUnknown_var> found;
    for (const NoxNavigController* const controller : NoxNavigController::GetControllers()) {
        const NoxListValNoxBaseUnknown_var nodes = controller->GetAssociatedElements(&object);
        // The list counts from 1. Only its first node is used, so an object shown several times in
        // one tree gives at most one father from it.
        const auto node = nodes.IsEmpty() ? nullptr : NoxQuery<NoxIGraphNode>(nodes[1]);
        const auto fathers = node ? node->GetFathers() : std::vector<NoxIGraphNode_var>();
        const auto element = fathers.empty() ? nullptr : NoxQuery<NoxINavigElement>(fathers.front());
        const NoxNavigInstance* const instance = element ? element->GetAssociatedInstance() : nullptr;
        // A controller for which a step gives null adds nothing, so a position in the result does
        // not tell which tree it came from.
        if (const auto father = instance ? controller->Navigate(*instance->GetReference()) : nullptr) {
            found.emplace_back(father.get());
        }
    }
    return found;
}

} // namespace nox::search
