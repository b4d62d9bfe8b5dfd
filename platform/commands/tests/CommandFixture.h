#pragma once

#include "NoxApplication.h"
#include "NoxCommandSelector.h"
#include "NoxDiaNoEngine.h"
#include "NoxInteraction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

NOX_NOTIFICATION(Click, NoxNotification);
NOX_NOTIFICATION(DoubleClick, Click);
NOX_NOTIFICATION(Ok, NoxNotification);

/// What has happened, as one line of words.
inline std::string history;

inline void Note(const NoxString& word) {
    history += (history.empty() ? "" : " ") + word.Str();
}

inline std::string TakeHistory() {
    return std::exchange(history, {});
}

/// A command that notes each turn of its life: + activated, - suspended, x cancelled, ~ destroyed.
template <class Base>
class Noting : public Base {
public:
    using Base::Base;
    ~Noting() override { Note("~" + this->GetName()); }

    HRESULT Activate(NoxCommand*, NoxNotification*) override { return NoteTurn("+"); }
    HRESULT Desactivate(NoxCommand*, NoxNotification*) override { return NoteTurn("-"); }
    HRESULT Cancel(NoxCommand*, NoxNotification*) override { return NoteTurn("x"); }

private:
    HRESULT NoteTurn(const char* sign) {
        Note(sign + this->GetName());
        return S_OK;
    }
};

using Plain = Noting<NoxCommand>;

/// The selector tells commands apart by class.
template <int>
class PlainOfClass : public Plain {
    using Plain::Plain;
};

/// An application with one editor, which is current.
class CommandFixture : public testing::Test {
protected:
    CommandFixture() {
        history.clear();
        NoxCommandSelector::SetCurrent(selector.get());
    }

    ~CommandFixture() override {
        const NoxInteraction interaction;
        selector->Close();
    }

    /// This layer never looks into an editor, so any address will do for one.
    static NoxFrmEditor* EditorAt(void* address) { return static_cast<NoxFrmEditor*>(address); }

    /// Runs one user event and gives what happened in it.
    template <class Event>
    static std::string Interact(Event event) {
        history.clear();
        {
            const NoxInteraction interaction;
            event();
        }
        return TakeHistory();
    }

    template <class Notification>
    std::string Send(NoxCommand& sender) {
        return Interact([&] {
            Notification notification;
            sender.SendNotification(sender.GetFather(), &notification);
        });
    }

    std::string Undo() {
        return Interact([&] { engine.Undo(); });
    }
    std::string Redo() {
        return Interact([&] { engine.Redo(); });
    }

    static NoxHandle<NoxCommandGlobalUndo> Change(const NoxString& name) {
        return NoxNew<NoxCommandGlobalUndo>([name] { Note("undo:" + name); }, [name] { Note("redo:" + name); });
    }

    NoxInteractiveApplication application{"Test"};
    NoxHandle<NoxCommandSelector> selector = NoxNew<NoxCommandSelector>(EditorAt(this));
    NoxDiaNoEngine& engine = *selector->GetNoEngine();
    NoxCommand viewer;
};
