#pragma once

#include "NoxCSO.h"
#include "NoxWeak.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace nox::select {

/// The selection as it stood after each of the latest steps of the Select command, and before the oldest of them:
/// as many steps as the undo stack keeps (NoxDiaNoEngine::GetCmdUndoMax), the oldest dropped first.
///
/// Only the latest entry is whole. Each older one is kept as what turns the entry after it back into it, so that a
/// step costs what it changed: a toggle or an addition as the paths that it removed and how many it appended, any
/// other step as a copy. Copies of the same paths are one, and a selection of the same paths as the latest copy takes
/// its very paths, so that a search made again keeps no second set of paths, here or in the undo step that holds what
/// it found. Paths are the same when they are equal and carry the same hit, so that a pick keeps its own. The latest
/// entry is that copy itself while the selection holds its very paths, and becomes a selection of its own only when a
/// step is taken on it.
class SelectionHistory {
public:
    explicit SelectionHistory(NoxHandle<NoxCSO> selection);
    SelectionHistory(const SelectionHistory&) = delete;
    SelectionHistory& operator=(const SelectionHistory&) = delete;

    /// Adds an entry for the selection as it is.
    void Record();

    /// Changes the selection and adds an entry for the result. `paths` must not change afterwards; the history may
    /// exchange its members for equal ones that carry the same hits, in the same order, that it holds already.
    void AddAndRecord(const NoxHandle<NoxSO>& paths, NoxCSO::AddMode mode);

    /// False once the only entry left is the one that the oldest step kept started from.
    bool CanStepBack() const { return !_trimmed || !_older.empty(); }

    /// Drops the last entry and selects the one before, if there is one. Does nothing when it cannot step back.
    void StepBack();

private:
    /// How to undo a toggle or an addition on the entry after: drop what it appended, and put back what it removed
    /// where it stood, by position from 0 and in increasing order.
    struct Reversal {
        int appended = 0;
        std::vector<std::pair<int, NoxBaseUnknown_var>> removed;
    };
    using Copy = NoxHandle<NoxSO>;
    using Older = std::variant<Copy, Reversal>;

    static Reversal FindRemovals(const NoxCSO& latest, const NoxSO& paths, NoxCSO::AddMode mode);
    NoxHandle<NoxSO> ShareLastCopy(const NoxHandle<NoxSO>& paths);
    Copy CopyOf(const NoxSO& selection);
    NoxHandle<NoxSO> EntryFor(const NoxSO& selection) const;
    NoxHandle<NoxCSO> EditLatest();
    void Push(std::optional<Older> previous, NoxHandle<NoxSO> latest);
    NoxHandle<NoxSO> Rebuild(const Older& older) const;
    bool AddAlone(const NoxSO& paths, NoxCSO::AddMode mode);

    NoxHandle<NoxCSO> _selection;
    std::deque<Older> _older;
    /// The latest entry; null when there is none. It may be the latest copy, which no step changes.
    NoxHandle<NoxSO> _latest;
    /// The latest copy that holds anything, while an entry keeps it.
    NoxWeak<NoxSO> _lastCopy;
    /// Whether entries were dropped for the size of the undo stack.
    bool _trimmed = false;

    /// The revision at which the selection was the last entry. At any other, somebody else has changed it since.
    std::optional<std::uint64_t> _recordedRevision;
};

} // namespace nox::select
