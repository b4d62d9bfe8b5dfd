/*
 * Finds workshops by walking the chain of siblings under the frame, and keeps the chosen workbench
 * of each workshop. The current workbench is reached through the current workshop, whose name the
 * frame supplies; without a frame both are null.
 */
#include "NoxCmdWorkshop.h"

#include "NoxApplicationFrame.h"
#include "NoxFrmLayout.h"

#include <algorithm>

NoxCmdWorkbench::NoxCmdWorkbench(const NoxString& name) : NoxCmdContainer(name) {
    SetLateType(name);
}

IID NoxCmdWorkbench::GetCustomIID(const IID& standard) const {
    // An interface without a replacement maps to itself.
    const auto found = _replacements.find(standard);
    return found != _replacements.end() ? found->second : standard;
}

NoxCmdWorkshop::NoxCmdWorkshop(NoxString name, bool persistent)
    : NoxCmdContainer(std::move(name)), _persistent(persistent) {}

NoxCmdWorkshop* NoxCmdWorkshop::GetGlobal() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? NoxCast<NoxCmdWorkshop>(frame->_workshops->GetChild()) : nullptr;
}

NoxCmdWorkshop* NoxCmdWorkshop::Find(std::string_view name) {
    NoxCmdWorkshop* workshop = GetGlobal();
    while (workshop && workshop->GetName() != name) {
        workshop = NoxCast<NoxCmdWorkshop>(workshop->GetNext());
    }
    return workshop;
}

NoxCmdWorkshop* NoxCmdWorkshop::GetCurrent() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? Find(frame->GetCurrentWorkshop()) : nullptr;
}

void NoxCmdWorkshop::AddWorkbench(NoxHandle<NoxCmdWorkbench> workbench) {
    _workbenches.push_back(std::move(workbench));
}

NoxCmdWorkbench* NoxCmdWorkbench::GetCurrent() {
    const NoxCmdWorkshop* const workshop = NoxCmdWorkshop::GetCurrent();
    return workshop ? workshop->GetCurrentWorkbench() : nullptr;
}

HRESULT NoxCmdWorkshop::SetCurrentWorkbench(std::string_view name) {
    const auto found = std::ranges::find_if(_workbenches, [&](const auto& one) { return one->GetName() == name; });
    // An unknown name fails and leaves the choice as it was. An empty name that matches no
    // workbench clears the choice and succeeds.
    if (found == _workbenches.end() && !name.empty()) {
        return E_FAIL;
    }
    NoxCmdWorkbench* const chosen = found != _workbenches.end() ? found->get() : nullptr;
    // The exchange comes first, so the choice is stored even when this workshop is not current.
    // The change is published only if the choice differs and the workshop is current; choosing the
    // same workbench twice publishes once at most.
    if (std::exchange(_currentWorkbench, chosen) != chosen && this == GetCurrent()) {
        NoxWorkbenchChanged changed;
        NoxPublish(*NoxFrmLayout::GetCurrentLayout(), changed);
    }
    return S_OK;
}
