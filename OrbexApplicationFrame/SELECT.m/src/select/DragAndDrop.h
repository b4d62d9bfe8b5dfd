#pragma once

#include "NoxFrmDragAndDrop.h"

#include <cstdint>

class NoxDlgDragNotification;
class NoxFrmEditor;

namespace nox::select {

/// Passes the drags of the Select command to whoever serves them. Either side may be missing: nothing is then dragged
/// out, or every drop is refused.
class DragAndDrop {
public:
    /// The source and the target come as a pair: from the workbench, else from the deepest object of the active path
    /// that has both, else from the editor.
    void LookUp(NoxFrmEditor& editor);

    // The source's side.

    /// Does nothing while a drag that started here is under way.
    void StartDrag();

    /// Answers whether there was a source to tell.
    bool EndDrop(std::uint32_t effect);
    void CancelDrag();
    void ForgetDrag() { _dragStarted = false; }
    bool KeepsCommandAfterDrop() const { return _source && _source->KeepsCommandAfterDrop(); }

    // The target's side.

    /// Hands over one step of a drag, which may be over an object, and tells the application its effect.
    /// Answers whether it was a drop and had an effect.
    bool Deliver(const NoxDlgDragNotification& step, NoxPathElement* object = nullptr) const;
    bool WantsLocalUndo() const { return _target && _target->WantsLocalUndo(); }

private:
    NoxHandle<NoxFrmDropSource> _source;
    NoxHandle<NoxFrmDropTarget> _target;
    bool _dragStarted = false;
};

} // namespace nox::select
