#pragma once

#include "NoxApi.h"
#include "NoxCommandInterfaces.h"
#include "NoxStateCommand.h"
#include "NoxVisPropertiesValues.h"

#include <memory>

class NoxPathElement;
class NoxPathElementAgent;
class NoxSO;

/// Whether the show commands apply: 1 while the current workshop is the model editor's, else 0.
NOX_API int NoxPreCondShow();

/// Swaps the show attribute of the selected objects: what is shown is hidden and what is hidden is shown, as the first
/// object that is either decides. A select-show adapter of each path says which element changes. The changes make one
/// undo step, and one batch of notifications committed at once, which the journal records as one selection and one
/// call of SetShow.
///
/// Created by name, with the argument "contextual" it works on the object under the contextual menu; with objects and a
/// state set by SetPathAndState before it runs, it imposes that state on them.
class NOX_API NoxCmdShow final : public NoxStateCommand, public NoxIRepeatableCommand {
    NOX_CLASS(NoxCmdShow, NoxStateCommand, NoxIRepeatableCommand);

    explicit NoxCmdShow(const NoxString* argument = nullptr);
    ~NoxCmdShow() override;

    /// Null releases the objects held; the state is then not imposed.
    void SetPathAndState(NoxSO* objects, NoxShowAttribut state);

    /// Starts again after each action.
    void RepeatCommand() override;

    /// Does nothing.
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    /// The step of the last action that changed anything; null when there is none.
    NoxHandle<NoxCommandGlobalUndo> GetGlobalUndo() override;
    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

    class UndoRecord;

private:
    class ShowAction;

    bool Select();
    NoxHandle<NoxSO> TakeObjects() const;

    NoxPathElementAgent* _agent = nullptr;
    NoxHandle<NoxPathElement> _contextualObject;
    NoxHandle<NoxSO> _presetObjects;
    NoxShowAttribut _presetState = NoxShowAttribut::Shown;
    std::unique_ptr<UndoRecord> _undoRecord;
};
