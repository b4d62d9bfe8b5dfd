/*
 * Shows the argument, or an empty text for a null one, while the command is being constructed,
 * then requests delayed destruction of box and command.
 */
#include "EchoCommand.h"

#include "NoxApplicationFrame.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"

namespace orbex {

EchoCommand::EchoCommand(const NoxString* text) : NoxCommand("Echo") {
    auto* const box = new NoxDlgNotify(NoxApplicationFrame::GetFrame()->GetMainWindow(), "Echo");
    box->DisplayBlocked(text ? NoxUnicodeString(*text) : NoxUnicodeString(), "Echo");
    box->RequestDelayedDestruction();
    RequestDelayedDestruction();
}

} // namespace orbex
