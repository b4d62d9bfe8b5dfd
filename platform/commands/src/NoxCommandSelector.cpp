/*
 * Runs commands through a queue and a stack. Enqueue puts a newcomer in the queue, MakeRoom ends
 * or suspends what stands in its way, StartNext moves it to the stack and starts it, and ResumeTop
 * wakes the top command when the queue is empty. A selector made for an editor also has an undo
 * engine, and sees to it that pending records stay with the command that wrote them while others
 * come and go. The list of selectors and the current one are shared.
 */
#include "NoxCommandSelector.h"

#include "NoxCallbackManager.h"
#include "NoxDiaNoEngine.h"
#include "NoxImmortal.h"

#include <algorithm>
#include <typeinfo>

namespace {

struct Selectors {
    std::vector<NoxCommandSelector*> all;
    NoxWeak<NoxCommandSelector> current;
};

Selectors& TheSelectors() {
    return NoxImmortal<Selectors>();
}

/// By C++ class: many commands have no meta class of their own.
bool IsSameClass(const NoxCommand& left, const NoxCommand& right) {
    return typeid(left) == typeid(right);
}

} // namespace

NoxCommandSelector::NoxCommandSelector() : NoxCommand(nullptr, "CommandSelector") {
    All().push_back(this);
}

NoxCommandSelector::NoxCommandSelector(NoxFrmEditor* editor) : NoxCommandSelector() {
    _editor = editor;
    _engine = NoxNew<NoxDiaNoEngine>();
}

NoxCommandSelector::~NoxCommandSelector() {
    std::erase(All(), this);
    if (TheSelectors().current.get() == this) {
        SetCurrent(nullptr);
    }
    // No Cancel: the editor may be half gone. An orderly closing calls Close first.
    for (const std::vector<NoxCommand*>& commands : {std::move(_queue), std::move(_stack)}) {
        // Both lists were moved into temporaries, so nothing that happens to a command here can
        // change the list being walked.
        for (NoxCommand* const command : commands) {
            command->_selector.reset();
            command->_state = NoxCommandState::Ended;
            command->RequestDelayedDestruction();
        }
    }
}

std::vector<NoxCommandSelector*>& NoxCommandSelector::All() {
    return TheSelectors().all;
}

NoxCommandSelector* NoxCommandSelector::GetDefaultCommandSelectorInstance() {
    // Made on first use and never deleted. It is made without an editor, and so without an engine.
    static NoxCommandSelector* const ofApplication = new NoxCommandSelector;
    NoxCommandSelector* const current = TheSelectors().current.get();
    return current ? current : ofApplication;
}

NoxCommandSelector* NoxCommandSelector::GetCommandSelectorInstance(NoxCommand* command) {
    for (; command; command = command->GetFather()) {
        // The nearest answer wins on the way up the fathers. Enqueue makes the selector the father
        // of a fatherless command, which is how the walk can also end at the selector itself.
        if (NoxCommandSelector* const selector = command->_selector.get()) {
            return selector;
        }
        if (NoxCommandSelector* const selector = NoxCast<NoxCommandSelector>(command)) {
            return selector;
        }
    }
    return GetDefaultCommandSelectorInstance();
}

NoxCommandSelector* NoxCommandSelector::FindByEditor(const NoxFrmEditor* editor) {
    const auto found = std::ranges::find(All(), editor, &NoxCommandSelector::_editor);
    // Without the test for null, a null editor would match the first selector that has none.
    return editor && found != All().end() ? *found : nullptr;
}

void NoxCommandSelector::SetCurrent(NoxCommandSelector* selector) {
    TheSelectors().current = selector;
}

const char* NoxCommandSelector::PromptChanged() {
    return "NoxCommandSelectorPromptChangedEvt";
}

NoxCommand* NoxCommandSelector::GetActivatedCommand() const {
    // Null also when the top command is suspended, which is what HasWork takes as a sign that
    // someone must be resumed.
    return !_stack.empty() && _stack.back()->_state == NoxCommandState::Active ? _stack.back() : nullptr;
}

void NoxCommandSelector::SetDefaultCommandMaker(std::function<void()> maker) {
    _makeDefault = std::move(maker);
}

void NoxCommandSelector::Escape(NoxCommand& applicationWindow, NoxNotification& escape) {
    // The handle keeps the command alive through its callback, which may end it.
    const NoxHandle<NoxCommand> active = GetActivatedCommand();
    if (active && !active->RunCallback(applicationWindow, escape)) {
        active->RequestCancel();
    }
}

void NoxCommandSelector::Close() {
    // Cleared first, or LacksDefaultCommand would turn true once the last command has gone and a
    // new default one could be made for a closing selector.
    _makeDefault = nullptr;
    // Stacked commands end from the top down, then queued ones from the latest back. The loop
    // relies on End taking the command out of its list.
    while (!_stack.empty() || !_queue.empty()) {
        (_stack.empty() ? _queue : _stack).back()->End();
    }
}

void NoxCommandSelector::Enqueue(NoxCommand& command) {
    // Must come before the push below, since the decision depends on whether other newcomers are
    // already waiting.
    if (_engine) {
        KeepPendingRecordsFrom(command);
    }
    if (!command.GetFather()) {
        command.SetFather(this);
    }
    command._selector = this;
    command._state = NoxCommandState::Queued;
    _queue.push_back(&command);
}

/// What was written before the newcomer is not its own: it must not go if the newcomer is abandoned. It becomes a step,
/// unless the active command that a shared newcomer will suspend may still undo it: it then stays with that command.
/// The commands that an exclusive one cancels see to it themselves.
void NoxCommandSelector::KeepPendingRecordsFrom(const NoxCommand& newcomer) {
    NoxCommand* const active = GetActivatedCommand();
    if (newcomer._mode == NoxCommandMode::Shared && active && active->MayUndoItsRecords() && _queue.empty()) {
        _engine->ParkPendingRecords(active);
    } else if (newcomer._mode == NoxCommandMode::Shared || _stack.empty()) {
        _engine->CommitPendingRecords();
    }
}

void NoxCommandSelector::Remove(NoxCommand& command) {
    // The former state tells which of the two lists holds the command, so it is read in the same
    // step that overwrites it.
    const NoxCommandState former = std::exchange(command._state, NoxCommandState::Ended);
    std::erase(former == NoxCommandState::Queued ? _queue : _stack, &command);
    if (former == NoxCommandState::Active) {
        SetPrompt({});
    }
    // A newcomer that leaves before its turn suspends nobody.
    NoxCommand* const active = GetActivatedCommand();
    // Reverses the parking done in Enqueue: if A is active and B leaves the queue before its turn,
    // A was never suspended and no resume would give its records back.
    if (former == NoxCommandState::Queued && _queue.empty() && active && _engine) {
        _engine->TakeBackParkedRecords(active);
    }
}

void NoxCommandSelector::SetPrompt(const NoxUnicodeString& prompt) {
    if (prompt != _prompt) {
        _prompt = prompt;
        NoxPublish(*this, PromptChanged());
    }
}

void NoxCommandSelector::BringToTop(NoxCommand& command) {
    // With A and B suspended below an active C, bringing A to the top ends C, then B. The state is
    // tested again each time because ending one command may also end the one wanted.
    while (command._state == NoxCommandState::Suspended && _stack.back() != &command) {
        _stack.back()->End();
    }
    if (command._state == NoxCommandState::Suspended) {
        command._state = NoxCommandState::Active;
        if (_engine) {
            // Records come back before the command resumes, so that whatever it writes then lands
            // behind its earlier ones.
            _engine->TakeBackParkedRecords(&command);
        }
        command.RunResume();
    }
}

/// Null once the newcomer has room to start.
NoxCommand* NoxCommandSelector::NextDisplacedBy(const NoxCommand& newcomer) const {
    // An exclusive newcomer clears the whole stack from the top. A shared one displaces a command
    // of its own class, however deep it lies, and otherwise the active one.
    if (newcomer._mode == NoxCommandMode::Exclusive) {
        return _stack.empty() ? nullptr : _stack.back();
    }
    const auto twin =
        std::ranges::find_if(_stack, [&](NoxCommand* stacked) { return IsSameClass(*stacked, newcomer); });
    return twin != _stack.end() ? *twin : GetActivatedCommand();
}

bool NoxCommandSelector::HasWork() const {
    return !_queue.empty() || (!_stack.empty() && !GetActivatedCommand());
}

bool NoxCommandSelector::LacksDefaultCommand() const {
    return _makeDefault && _stack.empty() && _queue.empty();
}

void NoxCommandSelector::MakeRoom() {
    // Asked anew each time, since ending a command may change queue and stack. With A suspended
    // under an active B and a second, shared A waiting, the old A is ended, then B is suspended,
    // and then nothing is left in the way.
    while (const NoxHandle<NoxCommand> displaced = _queue.empty() ? nullptr : NextDisplacedBy(*_queue.front())) {
        const NoxCommand& newcomer = *_queue.front();
        if (newcomer._mode == NoxCommandMode::Exclusive || IsSameClass(*displaced, newcomer)) {
            displaced->End();
        } else {
            // Set before the call, so that the command no longer counts as active while it is
            // being deactivated, and the next pass does not find it again.
            displaced->_state = NoxCommandState::Suspended;
            SetPrompt({});
            displaced->Desactivate(this, nullptr);
        }
    }
}

void NoxCommandSelector::ResumeTop() {
    if (_queue.empty() && !_stack.empty()) {
        BringToTop(*NoxHandle(_stack.back()));
    }
}

bool NoxCommandSelector::MakeDefaultCommand() {
    const NoxHandle<NoxCommandSelector> self(this);
    // A copy, because the maker may replace or clear _makeDefault while it runs and would
    // otherwise destroy the function being executed.
    const std::function<void()> make = _makeDefault;
    make();
    return !_queue.empty();
}

bool NoxCommandSelector::StartNext() {
    // Room made earlier in the round may have been taken again, so this is tested once more and
    // the newcomer waits for another round.
    if (_queue.empty() || NextDisplacedBy(*_queue.front())) {
        return false;
    }
    const NoxHandle<NoxCommand> command = _queue.front();
    _queue.erase(_queue.begin());
    _stack.push_back(command.get());
    // State and place on the stack are settled before RunStart, so that a command which ends
    // itself while starting is found in the right list.
    command->_state = NoxCommandState::Active;
    command->_running = true;
    command->RunStart();
    return true;
}
