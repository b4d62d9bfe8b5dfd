#include "NoxDlgSplitter.h"

#include "NoxDlgWindow.h"

#include <algorithm>
#include <cmath>

std::vector<NoxDialog*> NoxDlgSplitter::GetPanes() const {
    std::vector<NoxDialog*> panes = GetChildren();
    std::erase_if(panes, [](const NoxDialog* child) { return !child->IsShown() || NoxCast<NoxDlgWindow>(child); });
    return panes;
}

void NoxDlgSplitter::SetSashPosition(double fraction) {
    if (!std::isnan(fraction)) {
        _sash = std::clamp(fraction, 0.0, 1.0);
    }
    OnResize();
}

std::optional<NoxUnicodeString> NoxDlgSplitter::GetValueText() const {
    return NoxUnicodeString::FromNumber(_sash);
}

NoxGestureResult NoxDlgSplitter::OnEnter(const NoxUnicodeString& value) {
    double fraction = 0;
    if (!value.ConvertToNum(fraction) || !(fraction >= 0 && fraction <= 1)) {
        return Refuse("takes a number from 0 to 1");
    }
    SetSashPosition(fraction);
    return NoxGestureResult::Done();
}

void NoxDlgSplitter::OnResize() {
    const NoxDlgRect rect = GetRectDimensions();
    const std::vector<NoxDialog*> panes = GetPanes();
    // Until the splitter has a size, the panes keep theirs.
    if (rect.width <= 0 || panes.empty()) {
        return;
    }
    const int first = panes.size() == 1 ? rect.width : static_cast<int>(std::lround(_sash * rect.width));
    panes[0]->SetRectDimensions(0, 0, rect.height, first);
    if (panes.size() > 1) {
        panes[1]->SetRectDimensions(first, 0, rect.height, rect.width - first);
    }
}
