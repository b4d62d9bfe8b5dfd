#pragma once

#include "NoxBaseUnknown.h"
#include "NoxPathElement.h"
#include "NoxVisPropertiesValues.h"

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

/// What one editing of the Graphic tab changed, from one BuildEditor to the next: the values of each object and
/// geometry before any change, and those read back after each commit. Undo restores the first, redo replays the second.
class NOX_API NoxGraphicPropertiesUndoData : public NoxBaseUnknown {
    NOX_CLASS(NoxGraphicPropertiesUndoData, NoxBaseUnknown);

    /// One object and geometry, with all the values of that geometry.
    struct Record {
        NoxBaseUnknown_var object;
        NoxHandle<NoxPathElement> path;
        NoxVisPropertiesValues values;
        NoxVisGeomType geometry;
    };

    /// Once per object and geometry, at its first read: a later one is ignored.
    void AddBefore(NoxBaseUnknown& object, const NoxPathElement& path, const NoxVisPropertiesValues& values,
                   NoxVisGeomType geometry);
    bool HasBefore(const NoxBaseUnknown& object, NoxVisGeomType geometry) const;
    void AddAfter(NoxBaseUnknown& object, const NoxPathElement& path, const NoxVisPropertiesValues& values,
                  NoxVisGeomType geometry);

    /// The dialog asks for one undo step per commit: each step gets the after records of its own commit, and only
    /// the first gets the before records, so that a step of k commits replays each record once.
    using Share = std::size_t;
    Share TakeShare();
    bool HasBeforeRecords(Share share) const { return share == 0; }
    /// The after records of that share's commit: from its own start to the next share's.
    std::pair<std::size_t, std::size_t> GetAfterRange(Share share) const;

    const std::vector<Record>& GetBefore() const { return _before; }
    const std::vector<Record>& GetAfter() const { return _after; }

private:
    struct Key {
        const NoxBaseUnknown* object;
        NoxVisGeomType geometry;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return std::hash<const void*>()(key.object) * 8 + key.geometry;
        }
    };

    std::vector<Record> _before;
    std::vector<Record> _after;
    std::unordered_set<Key, KeyHash> _recorded;
    std::vector<std::size_t> _shareStarts;
};
