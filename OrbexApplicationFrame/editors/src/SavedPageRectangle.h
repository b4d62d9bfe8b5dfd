#pragma once

#include "SettingsDialogRepository.h"

#include <array>
#include <string_view>

namespace nox {

/// Where the Properties dialog keeps the rectangle of its first built page, which sizes the pages of the next one
/// (NoxEditorTabPage::SetPageSize): the repository, and its four attributes in the order x, y, width, height.
struct SavedPageRectangle {
    static constexpr std::string_view kRepository = editors::kSettingsDialogRepository;
    static constexpr std::array<std::string_view, 4> kAttributes{"EditX", "EditY", "EditDX", "EditDY"};
    static constexpr std::size_t kX = 0;
    static constexpr std::size_t kY = 1;
    static constexpr std::size_t kWidth = 2;
    static constexpr std::size_t kHeight = 3;
};

} // namespace nox
