#pragma once

#include "NoxApi.h"

#include <array>

/// The colours that a colour combo offers, as R, G, B, each 0 to 255.
using NoxBasicColors = std::array<std::array<int, 3>, 48>;
/// The colours that the user defined, as R, G, B and a fourth integer that the combo keeps for itself.
using NoxCustomColors = std::array<std::array<int, 4>, 16>;

NOX_API void NoxGetBasicColors(NoxBasicColors& colors);
/// The custom colours are shared by every colour combo: a set is seen by the next get, and a save keeps them for the
/// next session. Until the user defines them, every custom colour is white and unused.
NOX_API void NoxGetCustomColors(NoxCustomColors& colors);
NOX_API void NoxSetCustomColors(const NoxCustomColors& colors);
NOX_API void NoxSaveCustomColorsRepository();

/// The thickness of a line drawn with a width index, 0 to 63; 0 for another index. With any `unit` but 1 it is in
/// points rather than millimetres. Each thickness in millimetres is the float nearest to a short decimal text.
NOX_API float NoxGetMMThickness(int index, int unit);
