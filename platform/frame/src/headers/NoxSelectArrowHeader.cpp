/*
 * Starts a select command through the NoxICmdSelect interface of the header instead of a command
 * class.
 */
#include "NoxSelectArrowHeader.h"

#include "NoxCommandSelector.h"
#include "NoxFrmEditor.h"

#include <algorithm>

NoxSelectArrowHeader::NoxSelectArrowHeader(NoxString id, NoxString argument)
    : NoxCommandHeader(std::move(id), {}, std::move(argument)) {}

NoxCommandHeader* NoxSelectArrowHeader::Clone() const {
    return new NoxSelectArrowHeader(*this);
}

NoxCommand* NoxSelectArrowHeader::CreateCommand(NoxCreationArgument argument) {
    const NoxICmdSelect_var maker = NoxQuery<NoxICmdSelect>(this);
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxHandle<NoxCommand> command;
    // CreateSelect must succeed before GetSelect is asked for the result. Without the interface or
    // a current editor, the command stays null.
    if (maker && editor && Succeeded(maker->CreateSelect(editor, argument.As<NoxString>()))) {
        maker->GetSelect(command);
    }
    return command.get(); // It lives on by the reference that it was born with.
}

NoxCommand* NoxSelectArrowHeader::FindCommand() const {
    const auto stack = NoxCommandSelector::GetDefaultCommandSelectorInstance()->GetStack();
    // Looks by name in the default selector's stack first, so a select command that this header
    // did not start is found too.
    const auto found = std::ranges::find_if(stack, [](NoxCommand* command) { return command->GetName() == kSelect; });
    return found != stack.end() ? *found : NoxCommandHeader::FindCommand();
}
