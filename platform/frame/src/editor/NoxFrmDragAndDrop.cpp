/*
 * Gives an editor its basic drag and drop. The source drags the selection of the current window's
 * editor, while the target refuses whatever is brought to it. DragEnter and DragOverElement take
 * their answer from DragOver, and DropOnElement takes its from Drop.
 */
#include "NoxFrmDragAndDrop.h"

#include "NoxCSO.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxViewer.h"

void NoxFrmDropSource::StartDrag() {
    const NoxFrmWindow* const window = NoxFrmGetCurrentWindow();
    // Without a current window, or with one that lacks a viewer or an editor, no drag starts.
    if (window && window->GetViewer() && window->GetEditor()) {
        // The selection is gathered into a set of its own, so the drag does not depend on the
        // editor's selection object.
        auto dragged = NoxNew<NoxSO>();
        dragged->Gather(*window->GetEditor()->GetCSO());
        NoxDlgDragSession::Start(*window->GetViewer(), std::move(dragged));
    }
}

void NoxFrmDropSource::EndDrop(std::uint32_t) {}

void NoxFrmDropSource::CancelDrag() {}

bool NoxFrmDropSource::KeepsCommandAfterDrop() {
    return false;
}

void NoxFrmDropTarget::DragEnter(NoxBaseUnknown* data, std::uint32_t modifiers, NoxDialog* site,
                                 std::uint32_t allowedEffects, std::uint32_t& effect) {
    DragOver(data, modifiers, site, allowedEffects, effect);
}

void NoxFrmDropTarget::DragOver(NoxBaseUnknown*, std::uint32_t, NoxDialog*, std::uint32_t, std::uint32_t& effect) {
    // The effect is overwritten whatever the caller passed in or allows.
    effect = NoxDropEffect::kNone;
}

void NoxFrmDropTarget::DragLeave(NoxBaseUnknown*) {}

void NoxFrmDropTarget::Drop(NoxBaseUnknown*, std::uint32_t, NoxDialog*, std::uint32_t, std::uint32_t& effect) {
    effect = NoxDropEffect::kNone;
}

void NoxFrmDropTarget::DragOverElement(NoxBaseUnknown* data, std::uint32_t modifiers, NoxPathElement*,
                                       std::uint32_t allowedEffects, std::uint32_t& effect) {
    DragOver(data, modifiers, nullptr, allowedEffects, effect);
}

void NoxFrmDropTarget::DropOnElement(NoxBaseUnknown* data, std::uint32_t modifiers, NoxPathElement*,
                                     std::uint32_t allowedEffects, std::uint32_t& effect) {
    Drop(data, modifiers, nullptr, allowedEffects, effect);
}

bool NoxFrmDropTarget::WantsLocalUndo() {
    return false;
}
