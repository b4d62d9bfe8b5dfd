#pragma once

#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxWeak.h"

/// Listens to the power input for as long as the frame lives.
class NoxAnalyserCommand final : public NoxCommand {
    NOX_CLASS(NoxAnalyserCommand, NoxCommand);

    NoxAnalyserCommand();

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

    /// The command created last, while it lives.
    static NoxWeak<NoxAnalyserCommand> GetGlobal() { return _global; }

    /// What a speech front end heard, analysed as a validated text.
    void SpeechModifyCmd(const NoxUnicodeString& text);

private:
    void ModifyCommand(const NoxEvent& event);

    NoxHandle<NoxKeyboardAnalyser> _analyser = NoxNew<NoxKeyboardAnalyser>();

    static NoxWeak<NoxAnalyserCommand> _global;
};
