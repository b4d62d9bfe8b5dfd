#include "NoxApplicationFrame.h"
#include "NoxDlgDialog.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxObject.h"
#include "NoxWeak.h"

namespace {

/// A message that blocks nothing. Its text is its title, and any answer hides it.
class NoxDlgNotifyNonModal final : public NoxDlgDialog {
    NOX_CLASS(NoxDlgNotifyNonModal, NoxDlgDialog);

    static constexpr NoxDlgStyle kStyle = 0x2040000;

    NoxDlgNotifyNonModal(NoxDialog* parent, const NoxString& name) : NoxDlgDialog(parent, name, kStyle) {
        for (NoxNotification* const answer :
             {GetOKNotification(), GetCancelNotification(), GetCloseNotification(), GetWindCloseNotification()}) {
            AddAnalyseNotificationCB(this, answer, [this] { SetVisibility(Visibility::Hidden); });
        }
    }
};

bool MustNotBlock() {
    using Settings = NoxISysDisconnectionSettingAtt;
    const auto settings = NoxInstantiateComponent<Settings>(Settings::kComponent);
    unsigned char active = 0;
    return settings && Succeeded(settings->GetActivation(&active)) && active != 0;
}

} // namespace

void NoxKeyboardAnalyser::NotifyError(const NoxUnicodeString& text) {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    if (!frame) {
        return;
    }
    if (MustNotBlock()) {
        static NoxWeak<NoxDlgNotifyNonModal> panel;
        if (!panel) {
            panel = new NoxDlgNotifyNonModal(frame->GetMainWindow(), text.Str());
        }
        panel->SetTitle(text);
        panel->SetVisibility(NoxDialog::Visibility::Shown);
        return;
    }
    auto* const box = new NoxDlgNotify(frame->GetMainWindow(), "SearchNotify");
    box->DisplayBlocked(text, use_catalog("PowerInputMessage", "Power input message"));
    box->RequestDelayedDestruction();
}
