#include "NoxCmdVPPainter.h"

#include "NoxCmdWorkshop.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxIVPToolbarPainter.h"
#include "NoxPathElementAgent.h"

#include <algorithm>

namespace {

constexpr const char* kName = "NoxCmdVPPainter";
constexpr NoxBehaviorBits kTargetsBehavior = 0x840800;
constexpr NoxBehaviorBits kSourceBehavior = 0x800820;

/// NoxIVisProperties and what the workbench adds, each once.
std::vector<NoxString> GetElementTypes() {
    std::vector<NoxString> names;
    if (const auto painter = NoxGetWorkbenchPainter()) {
        painter->GetListInterfaces(names);
    }
    std::vector<NoxString> types{NoxIVisProperties::ClassName()};
    for (NoxString& name : names) {
        if (std::ranges::find(types, name) == types.end()) {
            types.push_back(std::move(name));
        }
    }
    return types;
}

NoxPathElementAgent* MakeAgent(const char* name, NoxBehaviorBits behavior, const std::vector<NoxString>& types) {
    auto* const agent = new NoxPathElementAgent(name);
    agent->SetBehavior(behavior);
    for (const NoxString& type : types) {
        agent->AddElementType(type);
    }
    return agent;
}

} // namespace

NoxHandle<NoxIVPToolbarPainter> NoxGetWorkbenchPainter() {
    return NoxQuery<NoxIVPToolbarPainter>(NoxCmdWorkbench::GetCurrent());
}

HRESULT NoxExtIVPToolbarPainter::ApplicatePainter(const std::vector<NoxPathElement*>& /*targets*/,
                                                  NoxPathElement* /*source*/, int& apply) {
    apply = 1;
    return S_OK;
}

HRESULT NoxExtIVPToolbarPainter::GetListInterfaces(std::vector<NoxString>& /*names*/) {
    return S_OK;
}

NoxCmdVPPainter::NoxCmdVPPainter() : NoxStateCommand(kName) {
    SetRepeatMode(false);
}

NoxCmdVPPainter::~NoxCmdVPPainter() {
    for (NoxPathElementAgent* const agent : {std::exchange(_targets, nullptr), std::exchange(_source, nullptr)}) {
        if (agent) {
            agent->RequestDelayedDestruction();
        }
    }
}

void NoxCmdVPPainter::BuildGraph() {
    NoxDialogState* const targets = GetInitialState("SelButton");
    NoxDialogState* const source = AddDialogState("SelElem");
    const std::vector<NoxString> types = GetElementTypes();
    _targets = MakeAgent("VPPainterAgentMulti", kTargetsBehavior, types);
    AddCSOClient(_targets);
    _source = MakeAgent("VPPainterAgent", kSourceBehavior, types);
    targets->AddDialogAgent(_targets);
    source->AddDialogAgent(_source);
    AddTransition(targets, source, Condition(&NoxCmdVPPainter::TargetsChosen));
    AddTransition(source, nullptr, Condition(&NoxCmdVPPainter::SourceChosen));
}

bool NoxCmdVPPainter::TargetsChosen() {
    NoxGraphicPropertiesToolbarManager* const manager = NoxGraphicPropertiesToolbarManager::GetManager();
    if (!_targets->IsOutputSet()) {
        if (manager) {
            manager->EmptyPainter();
        }
        return false;
    }
    if (manager) {
        manager->ActivatePainter();
        manager->FillPainter(_targets->GetListOfValues());
    }
    _targets->InitializeAcquisition();
    return true;
}

bool NoxCmdVPPainter::SourceChosen() {
    NoxGraphicPropertiesToolbarManager* const manager = NoxGraphicPropertiesToolbarManager::GetManager();
    if (!_source->IsOutputSet()) {
        if (manager) {
            manager->EmptyPainter();
        }
        return false;
    }
    if (manager) {
        manager->ApplyPainter(_source->GetValue());
    }
    _source->InitializeAcquisition();
    return true;
}

HRESULT NoxCmdVPPainter::Activate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (NoxGraphicPropertiesToolbarManager* const manager = NoxGraphicPropertiesToolbarManager::GetManager()) {
        manager->ActivatePainter();
    }
    return S_OK;
}

HRESULT NoxCmdVPPainter::Desactivate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    return S_OK;
}

HRESULT NoxCmdVPPainter::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (NoxGraphicPropertiesToolbarManager* const manager = NoxGraphicPropertiesToolbarManager::GetManager()) {
        manager->EmptyPainter();
    }
    return S_OK;
}

NoxString NoxCmdVPPainter::GetResourceFilename(int level) const {
    return level == 0 ? NoxString(kName) : NoxStateCommand::GetResourceFilename(level - 1);
}
