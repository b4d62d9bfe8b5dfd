/*
 * Supplies the choices offered for graphic properties: a fixed colour palette, custom colours kept
 * in a settings repository, and pen widths by index. Custom colours are stored as one flat run of
 * integers, four per colour, which the getter and setter must lay out alike. Setting them and
 * saving the repository are separate calls.
 */
#include "NoxGraphicChoices.h"

#include "NoxSettingRepository.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr NoxBasicColors kBasicColors = {{
    {0, 0, 0},       {255, 255, 255}, {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {255, 255, 0},
    {0, 255, 255},   {255, 0, 255},   {128, 128, 128}, {192, 192, 192}, {64, 64, 64},    {128, 0, 0},
    {0, 128, 0},     {0, 0, 128},     {128, 128, 0},   {0, 128, 128},   {128, 0, 128},   {255, 128, 0},
    {255, 128, 192}, {128, 64, 0},    {255, 204, 0},   {128, 255, 0},   {128, 192, 255}, {128, 0, 255},
    {255, 128, 128}, {128, 255, 128}, {128, 128, 255}, {255, 255, 128}, {128, 255, 255}, {255, 128, 255},
    {192, 0, 64},    {32, 96, 32},    {64, 96, 224},   {192, 128, 0},   {64, 224, 208},  {192, 128, 192},
    {240, 224, 192}, {255, 255, 240}, {96, 48, 16},    {224, 192, 128}, {64, 128, 192},  {48, 160, 96},
    {176, 48, 32},   {96, 112, 128},  {176, 240, 192}, {200, 180, 240}, {255, 112, 80},  {40, 40, 48},
}};

/// Until the user defines them, every custom colour is white.
constexpr std::array<int, 4> kUndefinedCustomColor = {255, 255, 255, 0};
constexpr std::string_view kCustomColorsRepository = "NoxCustomColors";
constexpr std::string_view kCustomColorsKey = "CustomColors";
using FlatCustomColors = std::array<int, std::tuple_size_v<NoxCustomColors> * 4>;

/// The widths of the pens that drawings use, from 1 on. Further indices grow by kStepAfterTable.
constexpr float kPenWidths[] = {0.13F, 0.25F, 0.35F, 0.5F, 0.7F, 1.0F, 1.4F, 2.0F};
// Taken from the table, so adding a pen also moves the index at which the fixed steps begin.
constexpr int kPenCount = static_cast<int>(std::size(kPenWidths));
constexpr float kStepAfterTable = 0.5F;
constexpr int kLastIndex = 63;
constexpr float kPointsPerMillimetre = 72.0F / 25.4F;
constexpr int kMillimetres = 1;

} // namespace

void NoxGetBasicColors(NoxBasicColors& colors) {
    colors = kBasicColors;
}

void NoxGetCustomColors(NoxCustomColors& colors) {
    // White goes in first, so the early return below leaves a complete palette.
    colors.fill(kUndefinedCustomColor);
    FlatCustomColors flat{};
    const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kCustomColorsRepository);
    // All or nothing: a stored list of any other length is ignored rather than used in part.
    if (repository->ReadSetting(kCustomColorsKey, flat) != static_cast<int>(flat.size())) {
        return;
    }
    for (std::size_t entry = 0; entry < colors.size(); ++entry) {
        // Entry 2 takes flat positions 8 to 11.
        std::copy_n(flat.begin() + static_cast<std::ptrdiff_t>(entry * 4), 4, colors[entry].begin());
    }
}

void NoxSetCustomColors(const NoxCustomColors& colors) {
    FlatCustomColors flat{};
    for (std::size_t entry = 0; entry < colors.size(); ++entry) {
        std::copy(colors[entry].begin(), colors[entry].end(), flat.begin() + static_cast<std::ptrdiff_t>(entry * 4));
    }
    NoxSettingRepository::GetRepository(kCustomColorsRepository)->WriteSetting(kCustomColorsKey, flat);
}

void NoxSaveCustomColorsRepository() {
    NoxSettingRepository::GetRepository(kCustomColorsRepository)->SaveRepository();
}

float NoxGetMMThickness(int index, int unit) {
    // Index 0, negative indices and those above 63 have no width and give 0.
    if (index < 1 || index > kLastIndex) {
        return 0.0F;
    }
    // Index 8 gives the last table width, 2.0 mm, index 9 gives 2.5 and index 63 gives 2.0 + 0.5 *
    // 55 = 29.5.
    const float millimetres =
        index <= kPenCount ? kPenWidths[index - 1] : kPenWidths[kPenCount - 1] + kStepAfterTable * (index - kPenCount);
    // Any unit other than 1 yields points: 0.35 mm becomes about 0.99.
    return unit == kMillimetres ? millimetres : millimetres * kPointsPerMillimetre;
}
