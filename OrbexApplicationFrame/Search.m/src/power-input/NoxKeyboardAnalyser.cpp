#include "NoxKeyboardAnalyser.h"

#include "NoxApplicationFrame.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxSearchEditor.h"

NoxUnicodeString NoxKeyboardAnalyser::use_catalog(const NoxString& key, const NoxString& defaultText) {
    return NoxSearchEditor::use_catalog("KeyboardInput", key, defaultText);
}

void NoxKeyboardAnalyser::NotifyError(const NoxUnicodeString& text) {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    if (!frame) {
        return;
    }
    auto* const box = new NoxDlgNotify(frame->GetMainWindow(), "SearchNotify");
    box->DisplayBlocked(text, use_catalog("PowerInputMessage", "Power input message"));
    box->RequestDelayedDestruction();
}
