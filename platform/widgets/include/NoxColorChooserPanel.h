#pragma once

#include "NoxDlgDialog.h"

#include <array>

class NoxDlgSpinner;

/// A dialog with the spinners "Red", "Green" and "Blue". It sends OK, Apply and Cancel; closing its window is a Cancel.
class NOX_API NoxColorChooserPanel : public NoxDlgDialog {
    NOX_CLASS(NoxColorChooserPanel, NoxDlgDialog);

    static constexpr int kFullIntensity = 255;

    /// Red, green and blue. It is white at first.
    using Color = std::array<int, 3>;

    NoxColorChooserPanel(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);

    Color GetSelectedColor() const;
    void SetSelectedColor(const Color& color);

protected:
    void OnWindowClose() override { Notify(GetCancelNotification()); }

private:
    std::array<NoxDlgSpinner*, 3> _components;
};
