/*
 * Lays out the reorder dialog, a list of names beside a column of buttons, and turns the gestures
 * on them into notifications for the command that is its father. The dialog reorders nothing
 * itself: the command reacts and calls back to show the new order. Build must run before the names
 * are shown or a position is selected or read, since it creates the list. Callers count positions
 * from 1, while the list widget counts lines from 0.
 */
#include "NoxReorderGraphDlg.h"

#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgLineList.h"
#include "NoxFrmLayout.h"

#include <algorithm>

namespace {

constexpr NoxDlgStyle kDialogStyle = 0x400C01;
constexpr NoxDlgStyle kResizableFrameStyle = 0x480001;
constexpr NoxDlgStyle kFixedFrameStyle = 0x80001;
constexpr NoxDlgStyle kListStyle = 0x400000;
constexpr int kListWidth = 15;

void PlaceInCell(NoxDialog& widget, int row, int column) {
    widget.SetGridConstraints(row, column, 1, 1, NoxDlgLayout::kFillCell);
}

// The frame fills cell (0, 0) of its parent, and its own cell (0, 0) can grow, so a widget placed
// there follows the size of the dialog.
NoxDlgFrame* AddResizableFrame(NoxDialog* parent, const char* name) {
    auto* const frame = new NoxDlgFrame(parent, name, kResizableFrameStyle);
    PlaceInCell(*frame, 0, 0);
    frame->MakeRowResizable(0);
    frame->MakeColumnResizable(0);
    return frame;
}

} // namespace

NoxReorderGraphDlg::NoxReorderGraphDlg(NoxCommand& father)
    : NoxFrmDialog(NoxFrmLayout::applicationWindow, "ReorderGraphDlg_", kDialogStyle) {
    // Relay sends its notifications to this father, so without it the buttons would not reach the
    // command.
    SetFather(&father);
    OfferButtons({Button::OK, Button::Apply, Button::Cancel});
}

void NoxReorderGraphDlg::Build(bool sortsAscending, bool sortsDescending) {
    AddResourcePath(kCatalog, GetName());

    NoxDlgFrame* const window = AddResizableFrame(this, "FrameWindow");
    Attach4Sides(window);

    _list = new NoxDlgSelectorList(AddResizableFrame(window, "FrameList"), "ListChildren", kListStyle);
    _list->SetVisibleTextWidth(kListWidth);
    PlaceInCell(*_list, 0, 0);
    Relay<NoxReorderSelProdNotification>(*_list, _list->GetSelectNotification());

    auto& actions = *new NoxDlgFrame(window, "FrameAction", kFixedFrameStyle);
    PlaceInCell(actions, 0, 1);
    // Each of these two icons is named after the other direction.
    AddButton<NoxReorderOneUpNotification>(actions, "btnUp", 1, "downarrow");
    AddButton<NoxReorderOneDownNotification>(actions, "btnDown", 2, "uparrow");
    // One supported sort is enough for both buttons to appear, with the other one insensitive. If
    // the father has neither sort, only the two move buttons are there.
    if (sortsAscending || sortsDescending) {
        AddButton<NoxReorderAlphabetNotification>(actions, "btnAlphabet", 3, "I_SortAscending")
            .SetSensitive(sortsAscending);
        AddButton<NoxReorderAlphabetInverseNotification>(actions, "btnAlphabetInverse", 4, "I_SortDescending")
            .SetSensitive(sortsDescending);
    }
}

// Returns the button, so that the caller can still set whether it is sensitive.
template <class Notification>
NoxDlgPushButton& NoxReorderGraphDlg::AddButton(NoxDialog& frame, const char* name, int row, const char* icon) {
    auto& button = *new NoxDlgPushButton(&frame, name);
    button.SetIconName(icon);
    PlaceInCell(button, row, 0);
    Relay<Notification>(button, button.GetActivateNotification());
    return button;
}

// The notification's type is the whole message. The command asks for the selected position itself
// when it reacts.
template <class Notification>
void NoxReorderGraphDlg::Relay(NoxDialog& widget, NoxNotification* gesture) {
    AddAnalyseNotificationCB(&widget, gesture,
                             [this] { SendNotification(GetFather(), NotificationOf<Notification>()); });
}

void NoxReorderGraphDlg::ShowNames(const NoxListValNoxUnicodeString& names) {
    // The lines are built anew each time, so a caller that wants a certain line selected must
    // select it afterwards.
    _list->ClearLines();
    for (const NoxUnicodeString& name : names) {
        _list->AddLine(name);
    }
}

int NoxReorderGraphDlg::GetSelectedPosition() const {
    return std::max(_list->GetSelectedLine(), 0) + 1;
}

void NoxReorderGraphDlg::SelectPosition(int position) {
    _list->SelectLine(position - 1);
}

NoxString NoxReorderGraphDlg::GetResourceFilename(int level) const {
    return level == 0 ? kCatalog : NoxFrmDialog::GetResourceFilename(level - 1);
}
