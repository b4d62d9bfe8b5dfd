#pragma once

#include "NoxCommand.h"
#include "NoxList.h"

#include <cstdint>

class NoxFrmEditor;
class NoxISO;

/// Owns the handles around one object of the model, and shows them through the editor that was current when it was
/// made. The Select command gives the agents of a selection one list, so that a drag on one can be replayed on all.
class NOX_API NoxManipulatorAgent : public NoxCommand {
    NOX_CLASS(NoxManipulatorAgent, NoxCommand);

    explicit NoxManipulatorAgent(NoxBaseUnknown* object);
    ~NoxManipulatorAgent() override;

    /// For derived agents: they do nothing here.
    virtual void SetBehavior(std::uint64_t behavior);
    virtual void SetUndoTitle(const NoxUnicodeString& title);

    /// Destroys every manipulator and lets go of the editor: those added later are not shown.
    virtual void Clean();

    /// The Select command is about to doom the agent. Does nothing here.
    virtual void BeforeDeletion();

    /// Takes over a manipulator, a command, which must not be added twice. With `show` it goes into the editor's
    /// interactive set, hidden if the element is; without, showing it is up to the caller.
    void AddManipulator(NoxBaseUnknown* manipulator, bool show);

    /// Destroys its representation and dooms it. A manipulator that is not the agent's is left alone.
    void DeleteManipulator(NoxBaseUnknown* manipulator);

    /// Redraws the manipulators where they now are.
    void UpdateManipulators();

    /// The agents that move together, normally with this one among them. The list must outlive them.
    void SetAgentList(const NoxListPtrNoxBaseUnknown* agents) { _agents = agents; }
    const NoxListPtrNoxBaseUnknown* GetAgentList() const { return _agents; }

    const NoxListPtrNoxBaseUnknown& GetManipulatorList() const { return _manipulators; }

    /// The implementation of the object given to the constructor. It is not counted.
    NoxBaseUnknown* GetElement() const { return _element; }

protected:
    /// The manipulator is being destroyed: a derived agent drops what it keeps of it.
    virtual void ForgetManipulator(NoxBaseUnknown& manipulator);

private:
    NoxISO* GetISO() const;
    void DeleteManipulators();

    NoxListPtrNoxBaseUnknown _manipulators;
    const NoxListPtrNoxBaseUnknown* _agents = nullptr;
    NoxBaseUnknown* _element;
    NoxHandle<NoxFrmEditor> _editor;
};
