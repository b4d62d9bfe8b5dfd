#pragma once

#include "NoxDlgDialog.h"
#include "NoxList.h"

class NoxDlgPushButton;
class NoxDlgSelectorList;

NOX_NOTIFICATION(NoxReorderOneUpNotification, NoxNotification);
NOX_NOTIFICATION(NoxReorderOneDownNotification, NoxNotification);
NOX_NOTIFICATION(NoxReorderFreeNotification, NoxNotification);
NOX_NOTIFICATION(NoxReorderSelProdNotification, NoxNotification);
NOX_NOTIFICATION(NoxReorderAlphabetNotification, NoxNotification);
NOX_NOTIFICATION(NoxReorderAlphabetInverseNotification, NoxNotification);

/// Lists the children of a node, and tells its father command what the user wants done with them.
class NoxReorderGraphDlg final : public NoxFrmDialog {
    NOX_CLASS(NoxReorderGraphDlg, NoxFrmDialog);

    static constexpr const char* kCatalog = "NoxReorderGraph";

    /// It is empty until it is built.
    explicit NoxReorderGraphDlg(NoxCommand& father);

    /// The two sort buttons are left out when neither would be sensitive.
    void Build(bool sortsAscending, bool sortsDescending);

    /// Leaves no line selected.
    void ShowNames(const NoxListValNoxUnicodeString& names);

    /// Positions count from 1. The first stands in for an empty selection.
    int GetSelectedPosition() const;
    void SelectPosition(int position);

    NoxString GetResourceFilename(int level) const override;

private:
    template <class Notification>
    NoxDlgPushButton& AddButton(NoxDialog& frame, const char* name, int row, const char* icon);
    template <class Notification>
    void Relay(NoxDialog& widget, NoxNotification* gesture);

    NoxDlgSelectorList* _list = nullptr;
};
