#include "SelectionHistory.h"

#include <algorithm>
#include <utility>

namespace nox::select {

using AddMode = NoxCSO::AddMode;

SelectionHistory::SelectionHistory(NoxHandle<NoxCSO> selection) : _selection(std::move(selection)) {}

void SelectionHistory::Record() {
    auto copy = NoxNew<NoxSO>();
    copy->Gather(*_selection);
    _entries.push_back({std::move(copy), AddMode::Replace, 0});
    _recordedRevision = _selection->GetRevision();
}

void SelectionHistory::AddAndRecord(const NoxHandle<NoxSO>& paths, AddMode mode) {
    const bool wasAsRecorded = _recordedRevision == _selection->GetRevision();
    if (AddAlone(*paths, mode) && wasAsRecorded && mode != AddMode::Replace) {
        const int replayed = _entries.back().replayed + paths->GetSize();
        if (replayed <= _selection->GetSize()) {
            _entries.push_back({paths, mode, replayed});
            _recordedRevision = _selection->GetRevision();
            return;
        }
    }
    Record();
}

void SelectionHistory::StepBack() {
    _recordedRevision.reset();
    if (!_entries.empty()) {
        _entries.pop_back();
    }
    if (_entries.empty()) {
        return;
    }
    const auto isCopy = [](const Entry& entry) { return entry.mode == AddMode::Replace; };
    const auto lastCopy = std::prev(std::find_if(_entries.rbegin(), _entries.rend(), isCopy).base());

    // Rebuilt aside, so that the subscribers of the selection hear of one change.
    NoxCSO rebuilt;
    std::for_each(lastCopy, _entries.end(), [&](const Entry& entry) { rebuilt.AddSO(*entry.paths, entry.mode); });
    if (AddAlone(rebuilt, AddMode::Replace)) {
        _recordedRevision = _selection->GetRevision();
    }
}

/// Answers false when a subscriber of the selection has changed it further.
bool SelectionHistory::AddAlone(const NoxSO& paths, AddMode mode) {
    const std::uint64_t before = _selection->GetRevision();
    _selection->AddSO(paths, mode);
    return _selection->GetRevision() - before <= 1;
}

} // namespace nox::select
