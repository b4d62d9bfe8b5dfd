#pragma once

#include "NoxCallbackManager.h"
#include "NoxVisPropertyCombos.h"
#include "NoxWeak.h"

class NoxColorChooserCursor;
class NoxFrmWindow;

/// The colour combo with a "From Element" line: choosing it starts a NoxColorChooserCursor, and the colour of the
/// element that the user then picks is selected and kept among the user's custom colours. At most one chooser runs
/// per combo; activating another viewer restarts it there.
class NOX_API NoxVisAdvComboColor : public NoxVisComboColor {
    NOX_CLASS(NoxVisAdvComboColor, NoxVisComboColor);

    NoxVisAdvComboColor(NoxDialog* parent, unsigned red, unsigned green, unsigned blue, unsigned automatic,
                        unsigned none, bool balloons);
    ~NoxVisAdvComboColor() override;

    /// The chooser that runs, or null.
    NoxColorChooserCursor* GetChooser() const { return _chooser.get(); }

protected:
    void GetExtraLineText(NoxUnicodeString& text) override;
    void StartExtraLine() override;
    void StopExtraLine() override;

private:
    void StartChooser();
    void ForgetChooser();
    void ColorPickedCB(const NoxEvent& event);
    void ChooserDeletedCB();
    void ViewerActivatedCB();
    void KeepAsCustomColor(const std::array<unsigned, 3>& color);

    NoxWeak<NoxColorChooserCursor> _chooser;
    NoxCallback _colorCallback = 0;
    NoxCallback _deletionCallback = 0;
    NoxWeak<NoxFrmWindow> _window;
    NoxCallback _viewerCallback = 0;
};
