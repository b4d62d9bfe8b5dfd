#pragma once

#include <string_view>

/// Objects on layers 1, 2 and 5, and one on none, side by side along X.
inline constexpr std::string_view kLayeredModel = R"(
    Part "Frame"
      Box "On1" at=0,0,0 size=20,20,20 layer=1
      Box "On2" at=40,0,0 size=20,20,20 layer=2
      Box "On5" at=80,0,0 size=20,20,20 layer=5
      Box "Off" at=120,0,0 size=20,20,20)";
