#pragma once

#include "NoxCommand.h"
#include "NoxWeak.h"

class NoxCmdStarter;
class NoxDialog;

/// Shows an entry of a menu or a toolbar through a widget, and hears that widget's notifications.
class NOX_API NoxCmdRep : public NoxCommand {
    NOX_CLASS(NoxCmdRep, NoxCommand);

    /// `parent` is the menu or the toolbar, with which the representation dies. Only a starter's has a starter.
    NoxCmdRep(NoxCmdStarter* starter, NoxDialog* parent);

    /// Null once they are gone.
    NoxCmdStarter* GetStarter() const;
    NoxDialog* GetDialog() const;

    /// The representation becomes the widget's father, and dooms it when it dies itself. Null forgets the widget.
    void SetDialog(NoxDialog* dialog);

    /// Dooms the representation and its widget, which leaves its menu at once.
    void Destroy();

    void LogicalDeath() override;

private:
    NoxWeak<NoxCmdStarter> _starter;
    NoxWeak<NoxDialog> _dialog;
};
