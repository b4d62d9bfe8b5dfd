#pragma once

#include "NoxBaseUnknown.h"
#include "NoxHandle.h"
#include "NoxNotification.h"
#include "NoxUndoStep.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

/// Published on the undo engine, under their class names, around every undo and redo.
NOX_NOTIFICATION(NoxBeforeUndoNotif, NoxNotification);
NOX_NOTIFICATION(NoxAfterUndoNotif, NoxNotification);
NOX_NOTIFICATION(NoxBeforeRedoNotif, NoxNotification);
NOX_NOTIFICATION(NoxAfterRedoNotif, NoxNotification);

/// How the user wants to hear that the undo stack is full.
enum class NoxStackFullWarning { None = 0, Easy = 1, Dialog = 2 };

/// The undo stack of one editor. It holds, in time order, the local steps of the running state commands and the
/// lasting steps: global undos, requests and pending records that nobody took. Each sort is limited to as many steps
/// as GetCmdUndoMax, the oldest dropped first, so that a long-lived command such as Select keeps no more than that.
///
/// Undo and redo are plain calls, not commands: the active command goes on.
class NOX_API NoxDiaNoEngine final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxDiaNoEngine, NoxBaseUnknown);

public:
    NoxDiaNoEngine();
    NoxDiaNoEngine(const NoxDiaNoEngine&) = delete;
    NoxDiaNoEngine& operator=(const NoxDiaNoEngine&) = delete;
    ~NoxDiaNoEngine() override;

    /// The current editor's engine, or null.
    static NoxDiaNoEngine* GetNoEngine();

    /// How many steps of each sort every engine keeps: 10 at first in each session, and 0 is allowed. Lowering it
    /// with `dropAtOnce` drops the oldest steps of every engine now; without, an engine keeps them until it takes its
    /// next step.
    static int GetCmdUndoMax();
    static void SetCmdUndoMax(int count, bool dropAtOnce);

    static NoxStackFullWarning GetStackFullWarningRequestedByUser();
    static void SetStackFullWarningRequestedByUser(NoxStackFullWarning warning);

    /// Both answer false when there is no step to run, or when one is running. Pending records become a step first.
    bool Undo();
    bool Redo();

    std::size_t GetUndoCount() const { return _done.Size(); }

    /// What the Undo and Redo menus show: the title of the step that would run next, empty when that step has none
    /// (only requests have titles) or when there is no step.
    NoxUnicodeString GetNextUndoTitle() const;
    NoxUnicodeString GetNextRedoTitle() const;

    /// Drops every step and pending record.
    void Empty();

    /// Model code hands over the record of a change that it has just made. The next request takes it; failing that
    /// it joins the step that the active command makes next. What is handed over during an undo or redo is dropped.
    void AddPendingRecord(NoxHandle<NoxCommandGlobalUndo> record);
    bool HasPendingRecords() const { return !_pending.empty(); }

    /// Makes one lasting step of the pending records, if there are any.
    void CommitPendingRecords();

    /// Undoes the pending records, last first, and drops them.
    void RollBackPendingRecords();

    /// The host's to set. While it is on, commands keep no local steps.
    bool IsSuspended() const { return _suspended; }
    void SetSuspended(bool suspended) { _suspended = suspended; }

private:
    friend class NoxCommand;
    friend class NoxCommandSelector;
    friend class NoxStateCommand;
    friend class NoxUndoRequest;

    struct Entry {
        NoxHandle<NoxUndoStep> step;
        const void* localOwner = nullptr; ///< Null for a lasting step.
        std::uint64_t arrival = 0;
    };

    struct Parked {
        const void* owner;
        std::vector<NoxHandle<NoxUndoStep>> records;
    };

    /// A stack that keeps its two sorts of step apart, so that limiting one never walks the other.
    struct Pile {
        std::deque<Entry> lasting;
        std::deque<Entry> local;
        std::uint64_t arrivals = 0;

        std::size_t Size() const { return lasting.size() + local.size(); }
        void Push(Entry entry);
        Entry Pop();
        const Entry* Top() const;
        bool IsLocalOnTop() const;
    };

    /// The records of a command that a shared one will suspend stay its own, for its cancel state to undo: they wait
    /// apart until it resumes or ends, and then go before those that are pending.
    void ParkPendingRecords(const void* owner);
    void TakeBackParkedRecords(const void* owner);

    void Push(NoxHandle<NoxUndoStep> step, const void* localOwner = nullptr);
    void DropLocalSteps(const void* owner);
    NoxHandle<NoxUndoStep> TakePendingRecords();
    void ApplyLimit();
    static const NoxUndoRequest* TopRequest(const Pile& pile);
    template <class Before, class After>
    bool Replay(Pile& from, Pile& to, void (NoxUndoStep::*run)());

    Pile _done;
    Pile _undone;
    std::vector<NoxHandle<NoxUndoStep>> _pending;
    std::vector<Parked> _parked;
    bool _replaying = false;
    bool _suspended = false;
};

/// The model's undo service, made when it is first asked for.
NOX_API NoxBaseUnknown& OmbUndoManagementPH1();
