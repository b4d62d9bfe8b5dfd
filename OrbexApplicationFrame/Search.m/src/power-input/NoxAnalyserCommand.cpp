#include "NoxAnalyserCommand.h"

#include "NoxCheck.h"
#include "NoxFrmPowerInput.h"

NoxWeak<NoxAnalyserCommand> NoxAnalyserCommand::_global;

NoxAnalyserCommand::NoxAnalyserCommand() : NoxCommand("KeyAnalyser", NoxCommandMode::Unstacked) {
    AddCallback(this, NoxFrmPowerInput::GetFrmPowerInput(), NoxFrmPowerInput::PowerInputEvent(),
                &NoxAnalyserCommand::ModifyCommand);
    _global = this;
}

void NoxAnalyserCommand::SpeechModifyCmd(const NoxUnicodeString& text) {
    if (!text.IsEmpty()) {
        _analyser->SetKeyboard(text, true);
    }
}

HRESULT NoxAnalyserCommand::Cancel(NoxCommand*, NoxNotification*) {
    RequestDelayedDestruction();
    return S_OK;
}

void NoxAnalyserCommand::ModifyCommand(const NoxEvent& event) {
    const auto* const input = NoxCast<NoxPowerInputNotification>(event.notification);
    if (!input) {
        NoxSysCheckFailure("ExpressionCheck:From", __FILE__, __LINE__);
        return;
    }
    // Under any other label, the text answers a command that is running.
    const NoxUnicodeString& label = input->GetLabel();
    if ((label.IsEmpty() || label == NoxKeyboardAnalyser::GetPowerInputDefaultPrefix()) &&
        !input->GetText().IsEmpty()) {
        _analyser->SetKeyboard(input->GetText(), true);
    }
}
