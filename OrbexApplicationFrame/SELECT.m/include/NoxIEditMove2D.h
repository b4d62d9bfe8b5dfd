#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"

class NoxCommand;

NOX_DECLARE_INTERFACE(NoxIEditMove2D);

/// An object of a 2D view that brings its own handles. The Select command asks for them when the object is selected
/// and has no NoxISelectMove2D.
class NOX_API NoxIEditMove2D : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIEditMove2D, NoxBaseUnknown);

    /// A new NoxManipulatorAgent, which the caller dooms; null for none. The second is asked while Select rotates.
    virtual NoxCommand* GetTranslationAgent() = 0;
    virtual NoxCommand* GetRotationAgent() = 0;

    /// Each is given the total since the drag began. Changing the model and recording undo are the object's work.
    /// An agent that is deleted during a drag sends no EndMove.
    virtual HRESULT BeginMove(const NoxMathTransformation2D& total) = 0;
    virtual HRESULT Move(const NoxMathTransformation2D& total) = 0;
    virtual HRESULT EndMove(const NoxMathTransformation2D& total) = 0;
};

NOX_DECLARE_INTERFACE(NoxIEditMovePanel);

/// Lets an object with NoxIEditMove2D keep the translation panel out of its contextual menu.
class NOX_API NoxIEditMovePanel : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIEditMovePanel, NoxBaseUnknown);

    virtual bool IsPanelAvailable() = 0;
};
