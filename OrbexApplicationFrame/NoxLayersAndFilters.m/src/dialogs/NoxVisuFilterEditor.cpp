/*
 * Lets the user compose one filter's contents under a name supplied by the father, which reads the
 * result back after OK. SetFilter fills the editor before use and GetFilter returns the same name
 * with whatever the frame then holds. OK passes through the frame's input check first, while
 * Cancel and closing the window go straight on; all of them reach the father through Forward.
 */
#include "NoxVisuFilterEditor.h"

#include "NoxBuildCriteriaFrame.h"
#include "NoxVisuFilters.h"

namespace {

constexpr const char* kCatalog = "NoxVisuFilterEditor";
constexpr NoxDlgStyle kDialogStyle = 0x1401E00;

} // namespace

NoxVisuFilterEditor::NoxVisuFilterEditor(NoxVisuFilters* father, NoxDialog* parentForCombo, NoxDocument* document)
    : NoxDlgDialog(father, "FilterEditor", kDialogStyle), _parentForCombo(parentForCombo) {
    SetFather(father);
    OfferButtons({Button::OK, Button::Cancel});
    SetDefaultButton(std::nullopt);
    _frame = new NoxBuildCriteriaFrame(this, parentForCombo, document);
    Attach4Sides(_frame);
    AddAnalyseNotificationCB(this, GetOKNotification(), &NoxVisuFilterEditor::OkCB);
    AddAnalyseNotificationCB(this, GetCancelNotification(), &NoxVisuFilterEditor::CancelCB);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NoxVisuFilterEditor::CancelCB);
    SetVisibility(Visibility::Shown);
}

HRESULT NoxVisuFilterEditor::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (NoxCommand* const father = GetFather()) {
        NoxNotification empty;
        SendNotification(father, &empty);
    }
    return 0;
}

NoxString NoxVisuFilterEditor::GetResourceFilename(int level) const {
    return level <= 0 ? NoxString(kCatalog) : NoxDlgDialog::GetResourceFilename(level - 1);
}

void NoxVisuFilterEditor::GetFilter(NoxUnicodeString& name, NoxUnicodeString& contents) const {
    name = _name;
    contents = _frame->GetComposition();
}

// Empty contents, as for a new filter, leave the frame's composition untouched; the name is taken
// in either case.
void NoxVisuFilterEditor::SetFilter(NoxUnicodeString name, NoxUnicodeString contents) {
    _name = std::move(name);
    if (!contents.IsEmpty()) {
        _contents = contents;
        _frame->SetComposition(std::move(contents));
    }
}

void NoxVisuFilterEditor::OkCB() {
    if (Succeeded(_frame->CheckInput())) {
        Forward(GetOKNotification());
    }
}

void NoxVisuFilterEditor::CancelCB() {
    Forward(GetCancelNotification());
}

void NoxVisuFilterEditor::Forward(NoxNotification* notification) {
    // A notification that the father does not take comes back to our own callbacks.
    if (_forwarding || !GetFather()) {
        return;
    }
    // The flag must be set before sending, because a returned notification would enter Forward
    // again from OkCB or CancelCB and never stop. The father may ask for this editor's destruction
    // during the call, so that has to be delayed: the flag is still written afterwards.
    _forwarding = true;
    SendNotification(GetFather(), notification);
    _forwarding = false;
}
