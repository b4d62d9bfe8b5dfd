#pragma once

#include "NoxNotification.h"
#include "NoxWeak.h"

class NoxDlgContextualMenu;

/// A notification that comes from a view. It may carry a second one that holds its data, so that whoever relays it can
/// answer for it.
class NOX_API NoxVueNotification : public NoxNotification {
    NOX_CLASS(NoxVueNotification, NoxNotification);

    explicit NoxVueNotification(Deletion deletion = Deletion::BySender) : NoxNotification(deletion) {}
    explicit NoxVueNotification(NoxNotification& data) : _data(&data) {}

    /// A NoxViewerEvent when the gesture was made in a viewer; may be null.
    NoxNotification* GetDataNotification() const { return _data.get(); }

private:
    NoxHandle<NoxNotification> _data;
};

/// The base of all gestures. Ask the sender for what goes with one: NoxViewerEvent::FindObject lists what there is.
class NOX_API NoxManipulatorNotification : public NoxVueNotification {
    NOX_CLASS(NoxManipulatorNotification, NoxVueNotification);
    using NoxVueNotification::NoxVueNotification;

    /// What the gesture wraps: the transformation of a drag step, or the toolkit's drag-and-drop notification.
    /// May be null.
    NoxNotification* GetBasicNotification() const;
};

/// The button went down; in empty space there is no path.
NOX_NOTIFICATION(NoxActivate, NoxManipulatorNotification);

/// A trap was closed. The "NoxPathElement" that goes with it is a NoxSO of paths, which may be empty.
NOX_NOTIFICATION(NoxMultiSel, NoxManipulatorNotification);

/// A double click. Its first click was sent as usual.
NOX_NOTIFICATION(NoxEdit, NoxManipulatorNotification);

/// Follows the NoxActivate of a press.
NOX_NOTIFICATION(NoxBeginManipulate, NoxManipulatorNotification);

/// The pointer moved with the button down, after a press on an object or a manipulator. Drawing a trap sends none.
NOX_NOTIFICATION(NoxManipulate, NoxManipulatorNotification);

/// The button went up.
NOX_NOTIFICATION(NoxEndManipulate, NoxManipulatorNotification);

/// The pointer came over, moved over and left an object or a manipulator.
NOX_NOTIFICATION(NoxPreactivate, NoxManipulatorNotification);
NOX_NOTIFICATION(NoxMove, NoxManipulatorNotification);
NOX_NOTIFICATION(NoxEndPreactivate, NoxManipulatorNotification);

/// A right click. Its receivers fill the menu.
class NOX_API NoxContext : public NoxManipulatorNotification {
    NOX_CLASS(NoxContext, NoxManipulatorNotification);
    using NoxManipulatorNotification::NoxManipulatorNotification;

    NoxDlgContextualMenu* GetContextualMenu() const { return _menu.get(); }
    void SetContextualMenu(NoxDlgContextualMenu* menu);

private:
    NoxWeak<NoxDlgContextualMenu> _menu;
};

/// The menu has closed, after the notification of the item chosen, if any.
NOX_NOTIFICATION(NoxEndContext, NoxManipulatorNotification);

/// Something is dragged into the viewer, over it and out of it, or dropped on it. Each has a basic notification.
NOX_NOTIFICATION(NoxBeginPreDrop, NoxManipulatorNotification);
NOX_NOTIFICATION(NoxPreDrop, NoxManipulatorNotification);
NOX_NOTIFICATION(NoxEndPreDrop, NoxManipulatorNotification);
NOX_NOTIFICATION(NoxDrop, NoxManipulatorNotification);
