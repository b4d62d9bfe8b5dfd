/*
 * A command that stands for a menu widget and links it to its starter. Both ways of ending it,
 * Destroy and LogicalDeath, dispose of the widget before the command itself.
 */
#include "NoxCmdRep.h"

#include "NoxCmdAccess.h"
#include "NoxDialog.h"

NoxCmdRep::NoxCmdRep(NoxCmdStarter* starter, NoxDialog* parent) : NoxCommand(parent), _starter(starter) {}

NoxCmdStarter* NoxCmdRep::GetStarter() const {
    return _starter.get();
}

NoxDialog* NoxCmdRep::GetDialog() const {
    return _dialog.get();
}

void NoxCmdRep::SetDialog(NoxDialog* dialog) {
    _dialog = dialog;
    if (dialog) {
        dialog->SetFather(this);
    }
}

void NoxCmdRep::Destroy() {
    NoxCommandDeletion(GetDialog());
    RequestDelayedDestruction();
}

void NoxCmdRep::LogicalDeath() {
    NoxCommandDeletion(GetDialog());
    NoxCommand::LogicalDeath();
}
