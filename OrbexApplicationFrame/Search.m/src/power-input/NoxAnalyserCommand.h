#pragma once

#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxKeyboardAnalyser.h"

/// Listens to the power input for as long as the frame lives.
class NoxAnalyserCommand final : public NoxCommand {
    NOX_CLASS(NoxAnalyserCommand, NoxCommand);

    NoxAnalyserCommand();

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

private:
    void ModifyCommand(const NoxEvent& event);

    NoxHandle<NoxKeyboardAnalyser> _analyser = NoxNew<NoxKeyboardAnalyser>();
};
