#pragma once

#include "NoxBaseUnknown.h"
#include "NoxHandle.h"
#include "NoxUnicodeString.h"

#include <functional>
#include <vector>

class NoxDiaNoEngine;

/// A change that can be taken back and made again. Any holder may run it.
class NOX_API NoxUndoStep : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxUndoStep, NoxBaseUnknown);

public:
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

/// A change described by functions: what a command leaves behind when it ends, or what model code hands to the undo
/// engine as a pending record. Any function may be null.
class NOX_API NoxCommandGlobalUndo : public NoxUndoStep {
    NOX_CLASS(NoxCommandGlobalUndo, NoxUndoStep);

public:
    using Function = std::function<void(void* data)>;

    /// `clean` is called once, at the last release.
    NoxCommandGlobalUndo(Function undo, Function redo, void* data, Function clean);

    /// For functions that carry their own data.
    NoxCommandGlobalUndo(std::function<void()> undo, std::function<void()> redo);

    NoxCommandGlobalUndo(const NoxCommandGlobalUndo&) = delete;
    NoxCommandGlobalUndo& operator=(const NoxCommandGlobalUndo&) = delete;
    ~NoxCommandGlobalUndo() override;

    /// These run after the undo or the redo, even when that has no function.
    void SetAfterUndoMeth(Function afterUndo) { _afterUndo = std::move(afterUndo); }
    void SetAfterRedoMeth(Function afterRedo) { _afterRedo = std::move(afterRedo); }

    /// Redoing runs that object in place of this one's redo function.
    void SetRedoObject(NoxHandle<NoxCommandGlobalUndo> object) { _redoObject = std::move(object); }

    void Undo() override;
    void Redo() override;

private:
    void Call(const Function& function) const;

    Function _undo;
    Function _redo;
    Function _afterUndo;
    Function _afterRedo;
    Function _clean;
    void* _data = nullptr;
    NoxHandle<NoxCommandGlobalUndo> _redoObject;
};

/// Makes one titled step of the changes just written. Make it with `new` AFTER the writes: it takes over the engine's
/// pending records and pushes itself. The engine owns it, and frees it no earlier than the end of the interaction.
class NOX_API NoxUndoRequest : public NoxUndoStep {
    NOX_CLASS(NoxUndoRequest, NoxUndoStep);

public:
    /// Without an engine it goes to the current editor's. The titles name the step in the Undo and Redo menus.
    NoxUndoRequest(NoxUnicodeString undoTitle, NoxUnicodeString redoTitle, NoxDiaNoEngine* engine = nullptr);

    void Undo() final;
    void Redo() final;

    const NoxUnicodeString& GetUndoTitle() const { return _undoTitle; }
    const NoxUnicodeString& GetRedoTitle() const { return _redoTitle; }

protected:
    /// Called when the records have been replayed.
    virtual void AfterUndoCommand();
    virtual void AfterRedoCommand();

private:
    NoxUnicodeString _undoTitle;
    NoxUnicodeString _redoTitle;
    NoxHandle<NoxUndoStep> _records;
};
