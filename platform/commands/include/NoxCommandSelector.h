#pragma once

#include "NoxCommand.h"
#include "NoxUnicodeString.h"

#include <functional>
#include <span>
#include <vector>

class NoxDiaNoEngine;
class NoxFrmEditor;

/// The stack of an editor's commands, whose top is the active command, and the queue of those that wait to start.
/// A notification that climbs through a selector goes to its active command.
class NOX_API NoxCommandSelector final : public NoxCommand {
    NOX_CLASS(NoxCommandSelector, NoxCommand);

public:
    /// The selector of an editor, with an undo engine of its own. The editor must outlive it.
    explicit NoxCommandSelector(NoxFrmEditor* editor);
    ~NoxCommandSelector() override;

    /// The current editor's selector, or the application's when there is no editor. Never null.
    static NoxCommandSelector* GetDefaultCommandSelectorInstance();

    /// The selector on which `command`, or the nearest of its fathers, was queued; else the default one.
    static NoxCommandSelector* GetCommandSelectorInstance(NoxCommand* command);

    /// The selector of an editor; null when it has none.
    static NoxCommandSelector* FindByEditor(const NoxFrmEditor* editor);

    /// The frame calls this when the current editor changes; null when there is none. No command is told.
    static void SetCurrent(NoxCommandSelector* selector);

    /// The event published on a selector when its prompt has changed.
    static const char* PromptChanged();

    /// Both are null for the application's selector.
    NoxFrmEditor* GetEditor() const { return _editor; }
    NoxDiaNoEngine* GetNoEngine() const { return _engine.get(); }

    /// Null between the end of one command and the settling that brings the next.
    NoxCommand* GetActivatedCommand() const;

    /// The started commands, bottom first.
    std::span<NoxCommand* const> GetStack() const { return _stack; }

    /// What the active command asks of the user; empty when it asks nothing.
    const NoxUnicodeString& GetPrompt() const { return _prompt; }

    /// `maker` constructs a stacked command. It is called when an interaction settles with this selector current
    /// and nothing on it.
    void SetDefaultCommandMaker(std::function<void()> maker);

    /// Gives the Escape key to the active command alone. Unless one of its callbacks takes the notification, the
    /// command is cancelled.
    void Escape(NoxCommand& applicationWindow, NoxNotification& escape);

    /// Cancels and dooms every command at once, top first, and makes no default command any more.
    void Close();

private:
    friend class NoxCommand;
    friend class NoxDialogAgent;
    friend class NoxStateCommand;
    friend class nox::Settling;

    NoxCommandSelector();

    static std::vector<NoxCommandSelector*>& All();

    void Enqueue(NoxCommand& command);
    void KeepPendingRecordsFrom(const NoxCommand& newcomer);
    void Remove(NoxCommand& command);
    void SetPrompt(const NoxUnicodeString& prompt);
    void BringToTop(NoxCommand& command);

    NoxCommand* NextDisplacedBy(const NoxCommand& newcomer) const;
    bool HasWork() const;
    bool LacksDefaultCommand() const;
    void MakeRoom();
    void ResumeTop();
    bool MakeDefaultCommand();
    bool StartNext();

    NoxFrmEditor* _editor = nullptr;
    NoxHandle<NoxDiaNoEngine> _engine;
    std::vector<NoxCommand*> _stack;
    std::vector<NoxCommand*> _queue;
    std::function<void()> _makeDefault;
    NoxUnicodeString _prompt;
};
