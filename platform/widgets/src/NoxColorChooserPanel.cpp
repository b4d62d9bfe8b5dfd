#include "NoxColorChooserPanel.h"

#include "NoxDlgRangedValue.h"

#include <cmath>

NoxColorChooserPanel::NoxColorChooserPanel(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgDialog(parent, name, style), _components{new NoxDlgSpinner(this, "Red"), new NoxDlgSpinner(this, "Green"),
                                                     new NoxDlgSpinner(this, "Blue")} {
    OfferButtons({Button::OK, Button::Apply, Button::Cancel});
    for (NoxDlgSpinner* const component : _components) {
        component->SetRange(0, kFullIntensity, kFullIntensity);
        component->SetDecimalCount(0);
        component->SetValue(kFullIntensity);
    }
}

NoxColorChooserPanel::Color NoxColorChooserPanel::GetSelectedColor() const {
    Color color{};
    for (std::size_t i = 0; i < color.size(); ++i) {
        color[i] = static_cast<int>(std::lround(_components[i]->GetValue()));
    }
    return color;
}

void NoxColorChooserPanel::SetSelectedColor(const Color& color) {
    for (std::size_t i = 0; i < color.size(); ++i) {
        _components[i]->SetValue(static_cast<float>(color[i]));
    }
}
