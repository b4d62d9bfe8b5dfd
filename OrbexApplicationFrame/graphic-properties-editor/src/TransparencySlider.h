#pragma once

#include "NoxString.h"

#include <string_view>

class NoxDialog;
class NoxDlgSlider;

namespace nox::graphic_tab {

/// A transparency slider: 0 to 255, in 255 steps with the transparency mode on, else in 2, with the short help
/// "TranspSliderShortHelp1" or 0 of `catalog`.
NoxDlgSlider* CreateTransparencySlider(NoxDialog* parent, const NoxString& name, std::string_view catalog);
/// What it reports: 128 for any value but 0 while the transparency mode is off.
unsigned ReadTransparency(const NoxDlgSlider& slider);
/// After the user moved it: with the transparency mode off, the right end stands for half transparent.
void SnapTransparency(NoxDlgSlider& slider);

} // namespace nox::graphic_tab
