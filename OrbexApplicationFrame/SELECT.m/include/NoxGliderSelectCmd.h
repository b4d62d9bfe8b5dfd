#pragma once

#include "NoxCommand.h"
#include "NoxPathElement.h"

/// Hands a path on as if the user had clicked it: to its father, or without one to the active command.
class NOX_API NoxGliderSelectCmd : public NoxCommand {
    NOX_CLASS(NoxGliderSelectCmd, NoxCommand);

    /// Null is ignored.
    void SelectPath(NoxPathElement* path);

    /// Gives the last path, and only for the very pointer that NoxPathElement::ClassName returns.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;

private:
    NoxHandle<NoxPathElement> _path;
};
