/*
 * Sorts children by layer against a private copy of a table, and keeps a small list of numbers by
 * filter type beside it.
 */
#include "Nox3DFilterBagRep.h"

#include "NoxLayerNumber.h"

#include <algorithm>

int Nox3DFilterBagRep::GetFilterNumber(int filterType) const {
    const auto found = std::ranges::find(_filterNumbers, filterType, &std::pair<int, int>::first);
    return found == _filterNumbers.end() ? 0 : found->second;
}

void Nox3DFilterBagRep::SetFilterNumber(int filterType, int number) {
    // Zero is what an absent type reads as, so setting zero just removes the entry, and erasing
    // first keeps a type from appearing twice.
    std::erase_if(_filterNumbers, [&](const std::pair<int, int>& filter) { return filter.first == filterType; });
    if (number != 0) {
        _filterNumbers.emplace_back(filterType, number);
    }
}

void Nox3DFilterBagRep::UpdateLayerFilter(const std::uint8_t* table) {
    // A null table lifts the filter altogether. The copy lets the caller reuse its buffer
    // afterwards.
    if (table) {
        auto copy = std::make_unique<LayerTable>();
        std::copy_n(table, kLayerCount, copy->begin());
        _layers = std::move(copy);
    } else {
        _layers.reset();
    }
    Invalidate();
}

bool Nox3DFilterBagRep::LetsThrough(const NoxRep& child) const {
    // A layer above the highest that a filter can name is filtered no more than the none layer.
    const int layer = child.GetLayerNumber();
    return !_layers || layer < 0 || layer > static_cast<int>(NoxLayerNumber::GetMaxLayerNumber()) ||
           (*_layers)[static_cast<std::size_t>(layer)] != 0;
}
