#include "NoxSpeechSearchInterface.h"

#include "NoxAnalyserCommand.h"
#include "NoxSearchGrammaticalAnalyser.h"

NoxSpeechSearchInterface::NoxSpeechSearchInterface() : _command(NoxAnalyserCommand::GetGlobal()) {}

void NoxSpeechSearchInterface::NotifySearch(const char* text) {
    int index = NoxSearchGrammaticalAnalyser::kName;
    const NoxUnicodeString name = NoxSearchGrammaticalAnalyser::GetPrefix(index).transFormatShort;
    if (NoxAnalyserCommand* const command = _command.get(); command && text) {
        command->SpeechModifyCmd(name + ":" + NoxUnicodeString(text));
    }
}
