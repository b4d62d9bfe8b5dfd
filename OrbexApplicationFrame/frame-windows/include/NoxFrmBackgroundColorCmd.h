#pragma once

#include "NoxCommand.h"
#include "NoxWeak.h"

class NoxColorChooserPanel;
class NoxFrmLayout;
class NoxViewer;

/// Opens the colour chooser. OK and Apply give its colour, as a background, to the window that is current at that
/// moment, and to the viewer given, which shows the choice. Make it with `new`: it ends when the panel closes.
class NOX_API NoxFrmBackgroundColorCmd : public NoxCommand {
    NOX_CLASS(NoxFrmBackgroundColorCmd, NoxCommand);

    /// The panel that was opened last, until it closes.
    static NoxColorChooserPanel* CurrentColorChooser;

    explicit NoxFrmBackgroundColorCmd(NoxViewer* viewer = nullptr);
    ~NoxFrmBackgroundColorCmd() override;

private:
    void OKCB();
    void ApplyCB() { BKGColor(); }
    void CancelCB();
    void BKGColor();
    void ClosePanel();

    NoxWeak<NoxFrmLayout> _layout;
    NoxWeak<NoxViewer> _viewer;
    NoxWeak<NoxColorChooserPanel> _panel;
};
