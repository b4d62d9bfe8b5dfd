/*
 * Passes on what is typed in the status bar: each of its power input notifications becomes an
 * event of this object, carrying label and text.
 */
#include "NoxFrmPowerInput.h"

#include "NoxApplicationFrame.h"
#include "NoxDlgStatusBar.h"

NoxFrmPowerInput::NoxFrmPowerInput(NoxDlgStatusBar& statusBar) {
    // The handler can outlive this object, so it holds it weakly and must not capture a plain
    // this.
    const auto publish = [self = NoxWeak(this), &statusBar] {
        if (const NoxHandle<NoxFrmPowerInput> input = self.lock()) {
            NoxPowerInputNotification line(statusBar.GetPowerInputLabel(), statusBar.GetPowerInputText());
            NoxPublish(*input, PowerInputEvent(), &line);
        }
    };
    statusBar.AddAnalyseNotificationCB(&statusBar, statusBar.GetPowerInputNotification(), publish);
}

NoxFrmPowerInput* NoxFrmPowerInput::GetFrmPowerInput() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? frame->_powerInput.get() : nullptr;
}

const char* NoxFrmPowerInput::PowerInputEvent() {
    return "NoxFrmPowerInputPowerInputEvt";
}
