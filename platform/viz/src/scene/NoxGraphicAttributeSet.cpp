/*
 * Resolves the attributes a primitive is drawn with. Setters clamp their numbers into packed
 * fields, Under merges a set with that of its ancestor, and GetDisplayColor turns the outcome into
 * a colour. The direct colour and its alpha share one field, but whether each is used depends on
 * the colour index and the transparent mode.
 */
#include "NoxGraphicAttributeSet.h"

#include <algorithm>

namespace {

constexpr int kOpaque = 255;

std::uint8_t ToByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

NoxRGBA NoxGetPaletteColor(NoxColorIndex index) {
    switch (index) {
    case NoxColorIndex::Dimmed:
        return {110, 130, 120};
    case NoxColorIndex::Handle:
        return {60, 180, 90};
    case NoxColorIndex::Shaded:
        return {150, 160, 180};
    case NoxColorIndex::Lit:
        return {210, 225, 245};
    case NoxColorIndex::Label:
        return {30, 60, 200};
    case NoxColorIndex::Feedback:
        return {255, 225, 60};
    case NoxColorIndex::Outline:
        return {20, 20, 20};
    case NoxColorIndex::Selected:
        return {255, 140, 0};
    case NoxColorIndex::Preselected:
        return {255, 200, 120};
    default:
        return {240, 240, 240};
    }
}

void NoxGraphicAttributeSet::SetColorRGBA(int red, int green, int blue, int alpha) {
    _color = {ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
    // The stored colour counts only under the Direct index. The alpha given here shows only once
    // the transparent mode is on, which SetOpacity switches.
    SetColor(NoxColorIndex::Direct);
}

void NoxGraphicAttributeSet::SetOpacity(int opacity) {
    _color.alpha = ToByte(opacity);
    SetTransparentMode(_color.alpha < kOpaque);
}

NoxRGBA NoxGraphicAttributeSet::GetDisplayColor() const {
    // Low intensity overrides even a direct colour.
    const NoxColorIndex index = IsLowIntensity() ? NoxColorIndex::Dimmed : GetColor();
    NoxRGBA color = index == NoxColorIndex::Direct ? _color : NoxGetPaletteColor(index);
    // A palette colour takes its alpha from the stored colour too, so opacity works without a
    // direct colour.
    color.alpha = IsTransparent() ? _color.alpha : kOpaque;
    return color;
}

void NoxGraphicAttributeSet::SetPriority(int priority) {
    _priority = ToByte(priority);
}

void NoxGraphicAttributeSet::SetSixBits(int shift, int value) {
    // Clamping before the shift keeps an oversized value from spilling into the neighbouring
    // fields of the word.
    SetField(kSixBits << shift, static_cast<std::uint32_t>(std::clamp<int>(value, 0, kSixBits)) << shift);
}

NoxGraphicAttributeSet NoxGraphicAttributeSet::Under(const NoxGraphicAttributeSet& ancestor,
                                                     std::uint32_t inheritance) const {
    NoxGraphicAttributeSet result = *this;
    // These flags add up whatever the inheritance says: a child cannot undo an ancestor that is
    // hidden, dimmed or not pickable.
    result._word |= ancestor._word & (kHidden | kLowIntensity | kNotPickable);
    // Here the child wins, and the ancestor only fills in a style that was left open.
    if (result._renderingStyle == NoxRenderingStyle::None) {
        result._renderingStyle = ancestor._renderingStyle;
    }
    if (inheritance & NoxInheritance::kColor) {
        result.SetColor(ancestor.GetColor());
        // The alpha stays the child's own, because opacity is inherited under a separate bit.
        // Index and stored colour travel together, as a Direct index means nothing without its
        // colour.
        result._color = {ancestor._color.red, ancestor._color.green, ancestor._color.blue, _color.alpha};
    }
    if (inheritance & NoxInheritance::kOpacity) {
        result.SetTransparentMode(ancestor.IsTransparent());
        result._color.alpha = ancestor._color.alpha;
    }
    if (inheritance & NoxInheritance::kLineType) {
        result.SetLineType(ancestor.GetLineType());
    }
    if (inheritance & NoxInheritance::kThickness) {
        result.SetThickness(ancestor.GetThickness());
    }
    if (inheritance & NoxInheritance::kPriority) {
        result._priority = ancestor._priority;
    }
    return result;
}
