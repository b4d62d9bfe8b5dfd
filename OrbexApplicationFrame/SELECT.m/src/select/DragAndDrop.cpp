/*
 * Routes the steps of a drag to a source and a target found beforehand. LookUp replaces both, and
 * has to run again when the workbench or the active object changes. StartDrag, EndDrop and
 * CancelDrag talk to the source and share the flag that blocks a second start. Deliver turns a
 * notification into a call on the target and passes the resulting effect to the application.
 */
#include "DragAndDrop.h"

#include "NoxApplication.h"
#include "NoxCmdWorkshop.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxFrmEditor.h"
#include "NoxIUIActivate.h"
#include "NoxObject.h"

#include <utility>

namespace nox::select {

namespace {

// The provider is found by a late type named after the workbench: one called "Part" is asked for
// as "Part_init".
NoxIDropManager_var FindWorkbenchDropManager() {
    const NoxCmdWorkbench* const workbench = NoxCmdWorkbench::GetCurrent();
    return workbench ? NoxQueryLateType<NoxIDropManager>(workbench->GetName() + "_init") : nullptr;
}

std::uint32_t AskTarget(NoxFrmDropTarget& target, const NoxDlgDragNotification& step, NoxPathElement* object) {
    // Stays at none if the target leaves it alone or the step is of no kind handled below, which
    // refuses the drop.
    std::uint32_t effect = NoxDropEffect::kNone;
    const auto ask = [&](auto operation, auto* place) {
        (target.*operation)(step.GetData(), step.GetModifiers(), place, step.GetAllowedEffects(), effect);
    };
    // Entering has no variant for an object, so the site is passed even when there is one.
    if (NoxCast<NoxDlgDragEnterNotification>(&step)) {
        ask(&NoxFrmDropTarget::DragEnter, step.GetSite());
    } else if (NoxCast<NoxDlgDragOverNotification>(&step)) {
        object ? ask(&NoxFrmDropTarget::DragOverElement, object) : ask(&NoxFrmDropTarget::DragOver, step.GetSite());
    } else if (NoxCast<NoxDlgDropNotification>(&step)) {
        object ? ask(&NoxFrmDropTarget::DropOnElement, object) : ask(&NoxFrmDropTarget::Drop, step.GetSite());
    }
    return effect;
}

} // namespace

void DragAndDrop::LookUp(NoxFrmEditor& editor) {
    // Writes both handles even when it answers false, so the next candidate overwrites a half
    // pair. The editor comes last and its answer is not used, so one side may then stay null.
    const auto takeFrom = [this](auto* provider) {
        _source = provider ? provider->GetDropSource() : nullptr;
        _target = provider ? provider->GetDropTarget() : nullptr;
        return _source && _target;
    };
    if (takeFrom(FindWorkbenchDropManager().get())) {
        return;
    }
    const NoxPathElement activePath = editor.GetActivePath();
    for (auto element = activePath.rbegin(); element != activePath.rend(); ++element) {
        if (takeFrom(NoxQuery<NoxIUIActivate>(*element).get())) {
            return;
        }
    }
    takeFrom(&editor);
}

// Each call below holds its callee, which may change the workbench or the active object and so be replaced here.

void DragAndDrop::StartDrag() {
    // The flag is exchanged only once a source is known, so a start without a source does not
    // block a later one.
    if (const NoxHandle source = _source; source && !std::exchange(_dragStarted, true)) {
        source->StartDrag();
    }
}

bool DragAndDrop::EndDrop(std::uint32_t effect) {
    _dragStarted = false;
    const NoxHandle source = _source;
    if (source) {
        source->EndDrop(effect);
    }
    return static_cast<bool>(source);
}

void DragAndDrop::CancelDrag() {
    _dragStarted = false;
    if (const NoxHandle source = _source) {
        source->CancelDrag();
    }
}

bool DragAndDrop::Deliver(const NoxDlgDragNotification& step, NoxPathElement* object) const {
    const NoxHandle target = _target;
    // Leaving has no effect to report, so the application's drop effect stays as it was.
    if (NoxCast<NoxDlgDragLeaveNotification>(&step)) {
        if (target) {
            target->DragLeave(step.GetData());
        }
        return false;
    }
    // Without a target the application is still told that nothing can be dropped.
    const std::uint32_t effect = target ? AskTarget(*target, step, object) : NoxDropEffect::kNone;
    if (NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication()) {
        application->SetDropEffect(static_cast<int>(effect));
    }
    return effect != NoxDropEffect::kNone && NoxCast<NoxDlgDropNotification>(&step);
}

} // namespace nox::select
