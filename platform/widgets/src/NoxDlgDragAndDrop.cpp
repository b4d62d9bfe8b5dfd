#include "NoxDlgDragAndDrop.h"

#include "NoxApplication.h"
#include "NoxDialog.h"
#include "NoxImmortal.h"
#include "NoxInteraction.h"

#include <memory>
#include <utility>

namespace {

struct Drag {
    NoxWeak<NoxDialog> source;
    NoxHandle<NoxBaseUnknown> data;
    std::uint32_t allowedEffects = NoxDropEffect::kNone;
    NoxWeak<NoxDialog> site;
};

/// Shared, so that a step survives a receiver that ends the drag.
std::shared_ptr<Drag>& TheDrag() {
    return NoxImmortal<std::shared_ptr<Drag>>();
}

/// Gives one step to a site and answers the effect that its receiver set, as far as the source allows it.
template <class Notification>
std::uint32_t Deliver(const Drag& drag, const NoxHandle<NoxDialog>& site, std::uint32_t modifiers) {
    NoxInteractiveApplication* application = NoxInteractiveApplication::MainInteractiveApplication();
    if (application) {
        application->SetDropEffect(NoxDropEffect::kNone);
    }
    if (site && !site->IsDoomed()) {
        site->ReceiveDrag(*NoxNew<Notification>(drag.data, site.get(), drag.allowedEffects, modifiers));
    }
    return application ? application->GetDropEffect() & drag.allowedEffects : NoxDropEffect::kNone;
}

void TellSource(const Drag& drag, std::uint32_t effect) {
    const NoxInteraction interaction;
    const NoxHandle<NoxDialog> source = drag.source.lock();
    if (!source) {
        return;
    }
    if (effect == NoxDropEffect::kNone) {
        source->Notify(NoxNew<NoxDlgCancelDragNotification>().get());
    } else {
        source->Notify(NoxNew<NoxDlgEndDropNotification>(effect).get());
    }
}

} // namespace

NoxDlgDragNotification::NoxDlgDragNotification(NoxHandle<NoxBaseUnknown> data, NoxDialog* site,
                                               std::uint32_t allowedEffects, std::uint32_t modifiers)
    : _data(std::move(data)), _site(site), _allowedEffects(allowedEffects), _modifiers(modifiers) {}

bool NoxDlgDragSession::Start(NoxDialog& source, NoxHandle<NoxBaseUnknown> data, std::uint32_t allowedEffects) {
    if (IsRunning()) {
        return false;
    }
    TheDrag() = std::make_shared<Drag>(Drag{&source, std::move(data), allowedEffects, nullptr});
    return true;
}

bool NoxDlgDragSession::IsRunning() {
    return TheDrag() != nullptr;
}

std::uint32_t NoxDlgDragSession::MoveOver(NoxDialog* site, std::uint32_t modifiers) {
    const std::shared_ptr<Drag> drag = TheDrag();
    if (!drag) {
        return NoxDropEffect::kNone;
    }
    const NoxInteraction interaction;
    const NoxHandle<NoxDialog> target = site && site->CheckOperable() ? site : nullptr;
    if (target != drag->site.get()) {
        Deliver<NoxDlgDragLeaveNotification>(*drag, std::exchange(drag->site, nullptr).lock(), modifiers);
        if (TheDrag() == drag) {
            drag->site = target;
            Deliver<NoxDlgDragEnterNotification>(*drag, target, modifiers);
        }
    }
    return TheDrag() == drag ? Deliver<NoxDlgDragOverNotification>(*drag, target, modifiers) : NoxDropEffect::kNone;
}

std::uint32_t NoxDlgDragSession::Drop(std::uint32_t modifiers) {
    const std::shared_ptr<Drag> drag = std::exchange(TheDrag(), nullptr);
    if (!drag) {
        return NoxDropEffect::kNone;
    }
    std::uint32_t effect = NoxDropEffect::kNone;
    {
        const NoxInteraction interaction;
        effect = Deliver<NoxDlgDropNotification>(*drag, drag->site.lock(), modifiers);
    }
    TellSource(*drag, effect);
    return effect;
}

void NoxDlgDragSession::Cancel() {
    if (const std::shared_ptr<Drag> drag = std::exchange(TheDrag(), nullptr)) {
        const NoxInteraction interaction;
        Deliver<NoxDlgDragLeaveNotification>(*drag, drag->site.lock(), 0);
        TellSource(*drag, NoxDropEffect::kNone);
    }
}
