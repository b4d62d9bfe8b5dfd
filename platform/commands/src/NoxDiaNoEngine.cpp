/*
 * Keeps an undo history. Records gather as pending, are committed together as one step, and steps
 * then move between a done and an undone pile as they are undone and redone. A pile keeps lasting
 * and local steps apart, so that they can be limited and dropped separately, while arrival numbers
 * preserve their common order. During a replay new records and steps are refused. Records can also
 * be parked for an owner and taken back later. The limit, the warning setting and the list of
 * engines are shared by all engines.
 */
#include "NoxDiaNoEngine.h"

#include "NoxCallbackManager.h"
#include "NoxCommandSelector.h"
#include "NoxEnvironment.h"
#include "NoxImmortal.h"
#include "NoxObject.h"
#include "ScopedValue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int kDefaultUndoMax = 10;

/// What all engines share.
struct Shared {
    std::vector<NoxDiaNoEngine*> engines;
    int undoMax = kDefaultUndoMax;
    NoxStackFullWarning warning = NoxStackFullWarning::None;
};

Shared& TheShared() {
    return NoxImmortal<Shared>();
}

// The limits are the session's: the next one starts from the first ones, until its settings say otherwise.
const NoxAtSessionEnd restoreLimits([] {
    Shared& shared = TheShared();
    shared.undoMax = kDefaultUndoMax;
    shared.warning = NoxStackFullWarning::None;
});

/// Several records as one step.
class RecordGroup final : public NoxUndoStep {
public:
    explicit RecordGroup(std::vector<NoxHandle<NoxUndoStep>> records) : _records(std::move(records)) {}

    void Undo() override {
        // Backwards, since a later record may build on the result of an earlier one; Redo runs
        // forwards for the same reason.
        std::for_each(_records.rbegin(), _records.rend(), [](const auto& record) { record->Undo(); });
    }

    void Redo() override {
        std::ranges::for_each(_records, [](const auto& record) { record->Redo(); });
    }

private:
    std::vector<NoxHandle<NoxUndoStep>> _records;
};

} // namespace

const NoxUndoRequest* NoxDiaNoEngine::TopRequest(const Pile& pile) {
    const Entry* const top = pile.Top();
    // Also null for a step that is not a request, such as a RecordGroup, which is why such a step
    // has an empty title.
    return top ? NoxCast<NoxUndoRequest>(top->step.get()) : nullptr;
}

void NoxDiaNoEngine::Pile::Push(Entry entry) {
    // Numbers run across both deques: a lasting step 1, a local step 2 and a lasting step 3 are
    // popped as 3, 2, 1. A step that changes piles gets a new number from the pile it enters.
    entry.arrival = ++arrivals;
    (entry.localOwner ? local : lasting).push_back(std::move(entry));
}

bool NoxDiaNoEngine::Pile::IsLocalOnTop() const {
    return lasting.empty() || (!local.empty() && local.back().arrival > lasting.back().arrival);
}

const NoxDiaNoEngine::Entry* NoxDiaNoEngine::Pile::Top() const {
    if (Size() == 0) {
        return nullptr;
    }
    return &(IsLocalOnTop() ? local : lasting).back();
}

NoxDiaNoEngine::Entry NoxDiaNoEngine::Pile::Pop() {
    // The pile must not be empty; Replay tests its size just before.
    std::deque<Entry>& entries = IsLocalOnTop() ? local : lasting;
    Entry top = std::move(entries.back());
    entries.pop_back();
    return top;
}

NoxDiaNoEngine::NoxDiaNoEngine() {
    TheShared().engines.push_back(this);
}

NoxDiaNoEngine::~NoxDiaNoEngine() {
    std::erase(TheShared().engines, this);
}

NoxDiaNoEngine* NoxDiaNoEngine::GetNoEngine() {
    return NoxCommandSelector::GetDefaultCommandSelectorInstance()->GetNoEngine();
}

int NoxDiaNoEngine::GetCmdUndoMax() {
    return TheShared().undoMax;
}

void NoxDiaNoEngine::SetCmdUndoMax(int count, bool dropAtOnce) {
    // A negative count becomes 0, with which ApplyLimit keeps no step at all. Unless dropAtOnce is
    // set, an engine applies the new limit at its next Push.
    TheShared().undoMax = std::max(count, 0);
    if (!dropAtOnce) {
        return;
    }
    // Handles in a list of their own, since releasing steps may destroy engines and so change the
    // shared list.
    const std::vector<NoxHandle<NoxDiaNoEngine>> engines(TheShared().engines.begin(), TheShared().engines.end());
    for (const auto& engine : engines) {
        engine->ApplyLimit();
    }
}

NoxStackFullWarning NoxDiaNoEngine::GetStackFullWarningRequestedByUser() {
    return TheShared().warning;
}

void NoxDiaNoEngine::SetStackFullWarningRequestedByUser(NoxStackFullWarning warning) {
    TheShared().warning = warning;
}

template <class Before, class After>
bool NoxDiaNoEngine::Replay(Pile& from, Pile& to, void (NoxUndoStep::*run)()) {
    // A step or subscriber that calls Undo or Redo during a replay gets false instead of
    // disturbing the piles.
    if (_replaying) {
        return false;
    }
    // For Undo, pending records become the step that is undone first. For Redo, committing them
    // clears the undone pile, so the size test below then answers false.
    CommitPendingRecords();
    if (from.Size() == 0) {
        return false;
    }
    const NoxHandle<NoxDiaNoEngine> self(this);
    const nox::ScopedValue replaying(_replaying, true);
    NoxPublish(*this, *NoxNew<Before>());
    // Both a subscriber and the step itself may empty the engine.
    if (from.Size() > 0) {
        // The step changes piles before it runs, so if it empties the engine it does not reappear
        // afterwards. The local entry still holds it, which keeps it alive while it runs. The
        // pile's own Push is used, because the engine's refuses steps during a replay.
        const Entry entry = from.Pop();
        to.Push(entry);
        (entry.step.get()->*run)();
    }
    NoxPublish(*this, *NoxNew<After>());
    return true;
}

NoxUnicodeString NoxDiaNoEngine::GetNextUndoTitle() const {
    // Pending records would become an untitled step of their own before anything else is undone.
    if (!_pending.empty()) {
        return {};
    }
    const auto* const request = TopRequest(_done);
    return request ? request->GetUndoTitle() : NoxUnicodeString();
}

NoxUnicodeString NoxDiaNoEngine::GetNextRedoTitle() const {
    const auto* const request = TopRequest(_undone);
    return request ? request->GetRedoTitle() : NoxUnicodeString();
}

bool NoxDiaNoEngine::Undo() {
    return Replay<NoxBeforeUndoNotif, NoxAfterUndoNotif>(_done, _undone, &NoxUndoStep::Undo);
}

bool NoxDiaNoEngine::Redo() {
    return Replay<NoxBeforeRedoNotif, NoxAfterRedoNotif>(_undone, _done, &NoxUndoStep::Redo);
}

void NoxDiaNoEngine::Empty() {
    // Here and below steps are taken out before they are released, since their cleaning may call the engine.
    const Pile done = std::exchange(_done, {});
    const Pile undone = std::exchange(_undone, {});
    const auto pending = std::exchange(_pending, {});
    const auto parked = std::exchange(_parked, {});
}

void NoxDiaNoEngine::AddPendingRecord(NoxHandle<NoxCommandGlobalUndo> record) {
    // Undoing or redoing changes things too; recording that would add the replay itself to the
    // history.
    if (record && !_replaying) {
        _pending.emplace_back(std::move(record));
    }
}

void NoxDiaNoEngine::CommitPendingRecords() {
    if (NoxHandle<NoxUndoStep> step = TakePendingRecords()) {
        Push(std::move(step));
    }
}

void NoxDiaNoEngine::RollBackPendingRecords() {
    if (const NoxHandle<NoxUndoStep> step = TakePendingRecords()) {
        // The step goes straight from pending to undone without entering a pile, so it cannot be
        // redone. The flag keeps the changes made by the rollback from being recorded.
        const nox::ScopedValue replaying(_replaying, true);
        step->Undo();
    }
}

void NoxDiaNoEngine::ParkPendingRecords(const void* owner) {
    if (_pending.empty()) {
        return;
    }
    auto parked = std::ranges::find(_parked, owner, &Parked::owner);
    if (parked == _parked.end()) {
        parked = _parked.insert(parked, {owner, {}});
    }
    // Appended, so that an owner who parks several times gets everything back in the order of
    // writing.
    std::ranges::move(_pending, std::back_inserter(parked->records));
    _pending.clear();
}

void NoxDiaNoEngine::TakeBackParkedRecords(const void* owner) {
    const auto parked = std::ranges::find(_parked, owner, &Parked::owner);
    if (parked != _parked.end()) {
        std::vector<NoxHandle<NoxUndoStep>> records = std::move(parked->records);
        _parked.erase(parked);
        // Parked records are older than those now pending and go in front: parked r1, r2 and
        // pending r3 give r1, r2, r3, which a RecordGroup then undoes from r3 back to r1.
        _pending.insert(_pending.begin(), std::make_move_iterator(records.begin()),
                        std::make_move_iterator(records.end()));
    }
}

NoxHandle<NoxUndoStep> NoxDiaNoEngine::TakePendingRecords() {
    if (_pending.empty()) {
        return nullptr;
    }
    return NoxNew<RecordGroup>(std::exchange(_pending, {}));
}

void NoxDiaNoEngine::Push(NoxHandle<NoxUndoStep> step, const void* localOwner) {
    if (_replaying) {
        return;
    }
    _done.Push({std::move(step), localOwner});
    // A new step makes the undone ones stale, since they would be redone on a state that no longer
    // exists.
    if (_undone.Size() > 0) {
        const Pile undone = std::exchange(_undone, {});
    }
    ApplyLimit();
}

void NoxDiaNoEngine::DropLocalSteps(const void* owner) {
    // Collects the steps from both piles, so that they are released on return, after the emptied
    // entries have been erased.
    std::vector<NoxHandle<NoxUndoStep>> dropped;
    for (std::deque<Entry>* const entries : {&_done.local, &_undone.local}) {
        for (Entry& entry : *entries) {
            if (entry.localOwner == owner) {
                dropped.push_back(std::move(entry.step));
            }
        }
        std::erase_if(*entries, [](const Entry& entry) { return !entry.step; });
    }
}

/// Each sort of step is limited on its own, so that picks never push out a change of the model. The oldest step goes
/// first; with none left, the one that would be redone last.
void NoxDiaNoEngine::ApplyLimit() {
    for (const auto sort : {&Pile::lasting, &Pile::local}) {
        std::deque<Entry>& done = _done.*sort;
        std::deque<Entry>& undone = _undone.*sort;
        // Done and undone steps count together: with a limit of 10, 8 done and 3 undone steps of
        // one sort cost the oldest done one. The sizes are unsigned and the limit is an int, hence
        // the comparison helper.
        while (std::cmp_greater(done.size() + undone.size(), GetCmdUndoMax())) {
            std::deque<Entry>& entries = done.empty() ? undone : done;
            const Entry dropped = std::move(entries.front());
            entries.pop_front();
        }
    }
}

NoxBaseUnknown& OmbUndoManagementPH1() {
    static NoxObject* const service = new NoxObject("OmbUndoManagement");
    return *service;
}
