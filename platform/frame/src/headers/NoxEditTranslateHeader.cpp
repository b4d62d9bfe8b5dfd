/*
 * Starts its command with the header itself as the argument, in place of whatever the caller
 * passed, so the command receives the object that holds the select command. It starts out
 * unavailable.
 */
#include "NoxEditTranslateHeader.h"

#include "NoxCommand.h"

NoxEditTranslateHeader::NoxEditTranslateHeader() : NoxCommandHeader(kId, "NoxEditTranslateCmd") {
    BecomeUnavailable();
}

NoxCommandHeader* NoxEditTranslateHeader::Clone() const {
    return new NoxEditTranslateHeader(*this);
}

NoxCommand* NoxEditTranslateHeader::GetSelectCommand() const {
    return _select.get();
}

void NoxEditTranslateHeader::SetSelectCommand(NoxCommand* command) {
    _select = command;
}

NoxCommand* NoxEditTranslateHeader::CreateCommand(NoxCreationArgument) {
    return NoxCommandHeader::CreateCommand(this);
}
