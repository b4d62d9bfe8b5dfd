#include "NoxDlgNotify.h"

#include "NoxEnvironment.h"
#include "NoxImmortal.h"

#include <deque>
#include <utility>

namespace {

struct Showing {
    NoxDlgNotify::Message message;
    /// While it stays up without blocking: its texts may be set after it was shown.
    NoxWeak<NoxDlgNotify> openBox;

    void Refresh() {
        if (openBox) {
            message = {openBox->GetTitle(), openBox->GetText()};
        }
    }
};

struct Conversation {
    std::deque<NoxDlgNotify::Answer> answers;
    std::vector<Showing> showings;
};

Conversation& TheConversation() {
    return NoxImmortal<Conversation>();
}

// The answers queued and the boxes shown are a session's.
const NoxAtSessionEnd endConversation([] { TheConversation() = {}; });

} // namespace

NoxDlgNotify::NoxDlgNotify(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgWindow(parent, name, style) {
    if (IsYesOrNo()) {
        AddControl("Yes", [this] { CloseWith(GetNfyYesNotification()); });
        AddControl("No", [this] { CloseWith(GetNfyNoNotification()); });
    } else {
        AddControl("OK", [this] { CloseWith(GetNfyOKNotification()); });
    }
}

NoxUnicodeString NoxDlgNotify::GetText() const {
    return _text ? *_text : GetResource("Text");
}

NoxDlgNotify::Answer NoxDlgNotify::DisplayBlocked(const NoxUnicodeString& text, const NoxUnicodeString& title) {
    Conversation& conversation = TheConversation();
    // Showing a box and then blocking on it is one message.
    std::erase_if(conversation.showings, [this](const Showing& showing) { return showing.openBox.get() == this; });
    conversation.showings.push_back({{.title = title, .text = text, .blocking = true}, nullptr});
    SetTitle(title);
    SetText(text);
    SetVisibility(Visibility::Hidden);

    if (conversation.answers.empty()) {
        return IsYesOrNo() ? Answer::No : Answer::Dismissed;
    }
    const Answer answer = conversation.answers.front();
    conversation.answers.pop_front();
    return answer;
}

std::optional<NoxDlgNotify::Answer> NoxDlgNotify::ParseAnswer(const NoxUnicodeString& button) {
    static constexpr std::pair<std::string_view, Answer> kButtons[] = {
        {"ok", Answer::Dismissed}, {"yes", Answer::Yes}, {"no", Answer::No}};
    for (const auto& [name, answer] : kButtons) {
        if (button.ToLower() == name) {
            return answer;
        }
    }
    return std::nullopt;
}

void NoxDlgNotify::QueueAnswer(Answer answer) {
    TheConversation().answers.push_back(answer);
}

std::vector<NoxDlgNotify::Message> NoxDlgNotify::TakeMessages() {
    std::vector<Message> messages;
    for (Showing& showing : std::exchange(TheConversation().showings, {})) {
        showing.Refresh();
        messages.push_back(std::move(showing.message));
    }
    return messages;
}

void NoxDlgNotify::OnVisibilityChange() {
    NoxDlgWindow::OnVisibilityChange();
    std::vector<Showing>& showings = TheConversation().showings;
    if (IsShown()) {
        showings.push_back({{GetTitle(), GetText()}, this});
        return;
    }
    for (Showing& showing : showings) {
        if (showing.openBox.get() == this) {
            showing.Refresh();
            showing.openBox.reset();
        }
    }
}

void NoxDlgNotify::OnWindowClose() {
    CloseWith(IsYesOrNo() ? GetNfyNoNotification() : GetNfyOKNotification());
}

void NoxDlgNotify::CloseWith(NoxNotification* answer) {
    SetVisibility(Visibility::Hidden);
    Notify(answer);
}
