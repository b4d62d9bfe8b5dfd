#include "SelectionHistory.h"

#include "NoxDiaNoEngine.h"
#include "NoxOrderedSet.h"

#include <algorithm>
#include <cstddef>

namespace nox::select {

using AddMode = NoxCSO::AddMode;

namespace {

/// The steps that an undo can reach; one entry more is what the oldest of them started from.
std::size_t StepsKept() {
    return static_cast<std::size_t>(std::max(NoxDiaNoEngine::GetCmdUndoMax(), 0));
}

/// Equal paths may differ in their hits: a set stands for another only when each path carries the same. The very same
/// path is not read at all, since a pass that reads a million paths waits on memory at each.
bool HaveInterchangeablePaths(const NoxSO& left, const NoxSO& right) {
    if (&left == &right) {
        return true;
    }
    return left.GetSize() == right.GetSize() &&
           std::ranges::equal(left, right, [](const NoxBaseUnknown* one, const NoxBaseUnknown* other) {
               return one == other || NoxOrderedSet::AreInterchangeable(*one, *other);
           });
}

/// Whether both hold the same path objects, in the same order. Only the pointers are compared, so no path is read:
/// equal paths of another set may carry other hits, and do not let the copy stand for the selection.
bool HoldTheVeryPaths(const NoxSO& left, const NoxSO& right) {
    return left.GetSize() == right.GetSize() && std::ranges::equal(left, right);
}

/// A copy of a selection holds no two equal paths either, so that a selection made of it looks nothing up.
class SelectionCopy final : public NoxSO {
public:
    bool RefusesDuplicates() const override { return true; }
};

NoxHandle<NoxCSO> Select(const NoxSO& paths) {
    auto selection = NoxNew<NoxCSO>();
    selection->AddSO(paths, AddMode::Add);
    return selection;
}

} // namespace

SelectionHistory::SelectionHistory(NoxHandle<NoxCSO> selection) : _selection(std::move(selection)) {}

void SelectionHistory::Record() {
    std::optional<Older> previous;
    if (_latest) {
        previous = CopyOf(*_latest);
    }
    Push(std::move(previous), EntryFor(*_selection));
}

void SelectionHistory::AddAndRecord(const NoxHandle<NoxSO>& paths, AddMode mode) {
    const bool asRecorded = _latest && _recordedRevision == _selection->GetRevision();
    if (mode == AddMode::Replace || !asRecorded) {
        AddAlone(*ShareLastCopy(paths), mode);
        Record();
        return;
    }
    const NoxHandle<NoxCSO> latest = EditLatest();
    Reversal reversal = FindRemovals(*latest, *paths, mode);
    if (!AddAlone(*paths, mode)) {
        Record();
        return;
    }
    // The latest entry was the selection before, and takes the same step.
    const int kept = latest->GetSize() - static_cast<int>(reversal.removed.size());
    latest->AddSO(*paths, mode);
    reversal.appended = latest->GetSize() - kept;
    Push(std::move(reversal), latest);
}

void SelectionHistory::StepBack() {
    if (!CanStepBack()) {
        return;
    }
    _recordedRevision.reset();
    if (_older.empty()) {
        _latest = nullptr; // What came before the first entry was an empty selection.
        return;
    }
    _latest = Rebuild(_older.back());
    _older.pop_back();
    // Rebuilt aside, so that the subscribers of the selection hear of one change.
    if (AddAlone(*_latest, AddMode::Replace)) {
        _recordedRevision = _selection->GetRevision();
    }
}

/// Where the paths that a toggle removes stood in the latest entry, which is the selection.
SelectionHistory::Reversal SelectionHistory::FindRemovals(const NoxCSO& latest, const NoxSO& paths, AddMode mode) {
    Reversal reversal;
    if (mode != AddMode::Toggle) {
        return reversal;
    }
    for (NoxBaseUnknown* const path : paths) {
        if (const int position = latest.Locate(path); position > 0) {
            reversal.removed.emplace_back(position - 1, latest.GetElement(position));
        }
    }
    auto& removed = reversal.removed;
    const auto samePosition = [](const auto& one, const auto& other) { return one.first == other.first; };
    std::ranges::sort(removed, {}, &std::pair<int, NoxBaseUnknown_var>::first);
    removed.erase(std::unique(removed.begin(), removed.end(), samePosition), removed.end());
    return reversal;
}

/// A search made again finds new paths to the objects that it found before. Answers the set to select: the copy
/// whose members the paths now share, or the paths.
NoxHandle<NoxSO> SelectionHistory::ShareLastCopy(const NoxHandle<NoxSO>& paths) {
    NoxHandle<NoxSO> last = _lastCopy.lock();
    if (!last || paths == last || !HaveInterchangeablePaths(*paths, *last)) {
        return paths;
    }
    paths->Empty();
    paths->Gather(*last);
    return last;
}

SelectionHistory::Copy SelectionHistory::CopyOf(const NoxSO& selection) {
    if (NoxHandle<NoxSO> last = _lastCopy.lock(); last && HaveInterchangeablePaths(selection, *last)) {
        return last;
    }
    NoxHandle<NoxSO> copy = NoxNew<SelectionCopy>();
    copy->Gather(selection);
    if (!copy->IsEmpty()) {
        _lastCopy = copy;
    }
    return copy;
}

/// The entry for the selection as it is. While the selection holds the very paths of the latest copy, in its order,
/// that copy serves, since no step changes it in place: another copy would touch every path once when it is made and
/// once when it goes.
NoxHandle<NoxSO> SelectionHistory::EntryFor(const NoxSO& selection) const {
    if (NoxHandle<NoxSO> last = _lastCopy.lock(); last && HoldTheVeryPaths(selection, *last)) {
        return last;
    }
    return Select(selection);
}

/// The latest entry, about to take a step as the selection did: a selection of its own, if it was a copy.
NoxHandle<NoxCSO> SelectionHistory::EditLatest() {
    if (NoxCSO* const own = NoxCast<NoxCSO>(_latest.get())) {
        return own;
    }
    NoxHandle<NoxCSO> own = Select(*_latest);
    _latest = own;
    return own;
}

void SelectionHistory::Push(std::optional<Older> previous, NoxHandle<NoxSO> latest) {
    if (previous) {
        _older.push_back(std::move(*previous));
    }
    _latest = std::move(latest);
    _recordedRevision = _selection->GetRevision();
    while (_older.size() > StepsKept()) {
        _older.pop_front();
        _trimmed = true;
    }
}

/// The entry before the latest one.
NoxHandle<NoxSO> SelectionHistory::Rebuild(const Older& older) const {
    if (const Copy* const copy = std::get_if<Copy>(&older)) {
        return *copy;
    }
    const Reversal& reversal = std::get<Reversal>(older);
    auto before = NoxNew<NoxSO>();
    auto next = reversal.removed.begin();
    const auto putBack = [&] {
        for (; next != reversal.removed.end() && next->first == before->GetSize(); ++next) {
            before->AddElement(next->second.get());
        }
    };
    for (int index = 0; index < _latest->GetSize() - reversal.appended; ++index) {
        putBack();
        before->AddElement((*_latest)[index]);
    }
    putBack();
    return Select(*before);
}

/// Answers false when a subscriber of the selection has changed it further.
bool SelectionHistory::AddAlone(const NoxSO& paths, AddMode mode) {
    const std::uint64_t before = _selection->GetRevision();
    _selection->AddSO(paths, mode);
    return _selection->GetRevision() - before <= 1;
}

} // namespace nox::select
