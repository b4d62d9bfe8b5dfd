/*
 * Keeps what each object looked like before a change, once per object and geometry, and appends
 * what it looked like after, cut into shares by their start indices.
 */
#include "NoxGraphicPropertiesUndoData.h"

void NoxGraphicPropertiesUndoData::AddBefore(NoxBaseUnknown& object, const NoxPathElement& path,
                                             const NoxVisPropertiesValues& values, NoxVisGeomType geometry) {
    // The insert succeeds only for a new pair, so a later call with already changed values cannot
    // replace the original ones.
    if (_recorded.insert({&object, geometry}).second) {
        _before.push_back({NoxBaseUnknown_var(&object), path.Clone(), values, geometry});
    }
}

bool NoxGraphicPropertiesUndoData::HasBefore(const NoxBaseUnknown& object, NoxVisGeomType geometry) const {
    return _recorded.contains({&object, geometry});
}

void NoxGraphicPropertiesUndoData::AddAfter(NoxBaseUnknown& object, const NoxPathElement& path,
                                            const NoxVisPropertiesValues& values, NoxVisGeomType geometry) {
    _after.push_back({NoxBaseUnknown_var(&object), path.Clone(), values, geometry});
}

NoxGraphicPropertiesUndoData::Share NoxGraphicPropertiesUndoData::TakeShare() {
    _shareStarts.push_back(_after.size());
    return _shareStarts.size() - 1;
}

std::pair<std::size_t, std::size_t> NoxGraphicPropertiesUndoData::GetAfterRange(Share share) const {
    // With starts 0 and 3 and five entries, share 0 gives {0, 3} and share 1, the last, {3, 5}.
    const std::size_t end = share + 1 < _shareStarts.size() ? _shareStarts[share + 1] : _after.size();
    return {_shareStarts.at(share), end};
}
