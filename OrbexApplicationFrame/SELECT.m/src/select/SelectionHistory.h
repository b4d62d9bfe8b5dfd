#pragma once

#include "NoxCSO.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace nox::select {

/// The selection as it stood after each step of the Select command. Nothing is ever dropped but by stepping back.
///
/// A step that only toggles or adds paths is kept as those paths, so a click costs the same however much is selected.
/// Any other step is a copy. One is also made once the paths to replay outnumber the selection, which keeps both the
/// memory and the time to rebuild an entry linear.
class SelectionHistory {
public:
    explicit SelectionHistory(NoxHandle<NoxCSO> selection);

    /// Adds an entry for the selection as it is.
    void Record();

    /// Changes the selection and adds an entry for the result. The history shares `paths`, which must not change.
    void AddAndRecord(const NoxHandle<NoxSO>& paths, NoxCSO::AddMode mode);

    /// Drops the last entry and selects the one before, if there is one.
    void StepBack();

private:
    /// What turns the entry before into this one. A copy is a replacement, and so needs no entry before.
    struct Entry {
        NoxHandle<NoxSO> paths;
        NoxCSO::AddMode mode;
        int replayed; ///< The paths of the entries since the last copy, this one's included.
    };

    bool AddAlone(const NoxSO& paths, NoxCSO::AddMode mode);

    NoxHandle<NoxCSO> _selection;
    std::vector<Entry> _entries;

    /// The revision at which the selection was the last entry. At any other, somebody else has changed it since.
    std::optional<std::uint64_t> _recordedRevision;
};

} // namespace nox::select
