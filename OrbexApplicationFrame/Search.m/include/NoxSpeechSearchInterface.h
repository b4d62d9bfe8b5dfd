#pragma once

#include "NoxBaseUnknown.h"
#include "NoxWeak.h"

class NoxAnalyserCommand;

/// Lets a speech front end run a name query through the power input, as if the user had typed it.
class NOX_API NoxSpeechSearchInterface : public NoxBaseUnknown {
    NOX_CLASS(NoxSpeechSearchInterface, NoxBaseUnknown);

    /// Speaks to the power-input command that exists now, for as long as it lives.
    NoxSpeechSearchInterface();

    /// Selects the objects of that name, in the scope of the settings. Does nothing once the power input is gone.
    void NotifySearch(const char* text);

private:
    NoxWeak<NoxAnalyserCommand> _command;
};
