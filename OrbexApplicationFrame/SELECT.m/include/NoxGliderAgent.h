#pragma once

#include "NoxCommand.h"
#include "NoxI3DCompass.h"
#include "NoxWeak.h"

class NoxFrmEditor;
class NoxSelectMoveAgent;

/// The compass of an editor, as the selection knows it. Drawing and dragging it are a derived class's work.
class NOX_API NoxGliderAgent : public NoxCommand, public NoxI3DCompass, public NoxI3DCompassPilot {
    NOX_CLASS(NoxGliderAgent, NoxCommand, NoxI3DCompass, NoxI3DCompassPilot);

    explicit NoxGliderAgent(NoxCommand* father);
    ~NoxGliderAgent() override;

    NoxFrmEditor* GetEditor() const;
    void SetEditor(NoxFrmEditor* editor);

    /// What moves the selection with the compass. It is not counted, and unlinks itself with null.
    NoxSelectMoveAgent* GetSelectMoveAgent() const { return _selectMoveAgent; }
    void SetSelectMoveAgent(NoxSelectMoveAgent* agent) { _selectMoveAgent = agent; }

    /// Whether it goes onto the axis of each movable object that is selected.
    bool IsAutoSnap() const { return _autoSnap; }
    void SetAutoSnapState(bool on) { _autoSnap = on; }

    /// While it is not alive, drags and Move are to do nothing.
    bool IsAlive() const { return _alive; }
    void SetAliveMode(bool alive) { _alive = alive; }

    /// Whether Shift is held in a drag of a bounding box.
    void SetBoxShiftState(bool down) { _boxShift = down; }

    /// Carry the drawn compass along in a move that something else drives. Each is given the total since the begin.
    virtual void BeginMoveHandle(const NoxMathTransformation& total) = 0;
    virtual void MoveHandle(const NoxMathTransformation& total) = 0;
    virtual void EndMoveHandle(const NoxMathTransformation& total) = 0;

    HRESULT GetPreactivateEvent(const char** name) { return nox::GiveEventName<NoxGliderPreactivate>(name); }
    HRESULT GetEndPreactivateEvent(const char** name) { return nox::GiveEventName<NoxGliderEndPreactivate>(name); }

    HRESULT GetEventPublisher(NoxBaseUnknown** publisher) override;
    /// E_FAIL while no select-move agent is linked.
    HRESULT GetManipulatedElementCount(int* count) override;
    HRESULT GetShiftStateForBoxOrCompass(bool* down) override;

private:
    NoxWeak<NoxFrmEditor> _editor;
    NoxSelectMoveAgent* _selectMoveAgent = nullptr;
    bool _autoSnap = false;
    bool _alive = true;
    bool _boxShift = false;
};
