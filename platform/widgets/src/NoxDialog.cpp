#include "NoxDialog.h"

#include "NoxCheck.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgLock.h"
#include "NoxImmortal.h"
#include "NoxInteraction.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {

struct Desktop {
    std::list<NoxDialog*> topLevelWidgets;
    std::unordered_map<NoxString, NoxDlgRect> savedRects; ///< By widget name.
    std::uint64_t raiseCount = 0;
    NoxDlgScreen screen;
};

Desktop& TheDesktop() {
    return NoxImmortal<Desktop>();
}

class Control final : public NoxDialog {
public:
    Control(NoxDialog& owner, const NoxString& name, std::function<void()> onPress)
        : NoxDialog(&owner, name), _onPress(std::move(onPress)) {}

    std::string_view GetKind() const override { return "button"; }

private:
    NoxGestureResult OnPress() override {
        _onPress();
        return NoxGestureResult::Done();
    }

    std::function<void()> _onPress;
};

template <class Predicate>
std::vector<NoxDialog*> Living(const std::list<NoxDialog*>& widgets, Predicate wanted) {
    std::vector<NoxDialog*> living;
    std::copy_if(widgets.begin(), widgets.end(), std::back_inserter(living),
                 [&](const NoxDialog* widget) { return !widget->IsDoomed() && wanted(*widget); });
    return living;
}

std::string Quoted(const NoxDialog& widget) {
    return '"' + widget.GetName().Str() + '"';
}

} // namespace

NoxDlgScreen& NoxDlgScreen::Get() {
    return TheDesktop().screen;
}

NoxDialog::NoxDialog(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxCommand(parent, name), _parent(parent), _place(Siblings().insert(Siblings().end(), this)), _style(style) {}

NoxDialog::~NoxDialog() {
    while (!_children.empty()) {
        NoxDialog* child = _children.front();
        child->SetParent(nullptr);
        child->RequestDelayedDestruction();
    }
    Siblings().erase(_place);
}

std::list<NoxDialog*>& NoxDialog::Siblings() const {
    return _parent ? _parent->_children : TheDesktop().topLevelWidgets;
}

void NoxDialog::SetParent(NoxDialog* parent) {
    for (const NoxDialog* above = parent; above; above = above->_parent) {
        if (!NOX_CHECK(above != this)) {
            return;
        }
    }
    if (GetFather() == _parent) {
        SetFather(parent);
    }
    std::list<NoxDialog*>& former = Siblings();
    _parent = parent;
    Siblings().splice(Siblings().end(), former, _place);
}

std::vector<NoxDialog*> NoxDialog::GetChildren() const {
    return Living(_children, [](const NoxDialog& child) { return !child._isControl; });
}

int NoxDialog::GetChildCount() const {
    return static_cast<int>(GetChildren().size());
}

NoxDialog* NoxDialog::GetChild(int position) const {
    const std::vector<NoxDialog*> children = GetChildren();
    return position >= 0 && position < std::ssize(children) ? children[position] : nullptr;
}

std::vector<NoxDialog*> NoxDialog::GetControls() const {
    return Living(_children, [](const NoxDialog& child) { return child._isControl; });
}

std::vector<NoxDialog*> NoxDialog::GetTopLevelWidgets() {
    return Living(TheDesktop().topLevelWidgets, [](const NoxDialog&) { return true; });
}

NoxDialog& NoxDialog::AddControl(const NoxString& name, std::function<void()> onPress) {
    NoxDialog& control = *new Control(*this, name, std::move(onPress));
    control._isControl = true;
    return control;
}

void NoxDialog::Raise() {
    _raisedAt = ++TheDesktop().raiseCount;
}

void NoxDialog::SetVisibility(Visibility visibility) {
    if (std::exchange(_visibility, visibility) != visibility) {
        OnVisibilityChange();
    }
}

NoxDialog::Sensitivity NoxDialog::GetSensitivity() const {
    const bool locked = std::any_of(_locks.begin(), _locks.end(), [](const NoxWeak<NoxDlgLock>& lock) {
        return lock && !lock->IsDoomed() && lock->IsChecked();
    });
    return locked ? Sensitivity::Insensitive : _sensitivity;
}

void NoxDialog::SetRect(const NoxDlgRect& rect) {
    if (std::exchange(_rect, rect) != rect) {
        OnResize();
    }
}

void NoxDialog::SetRectDimensions(int x, int y, int height, int width) {
    SetRect({.x = x, .y = y, .width = width, .height = height});
}

void NoxDialog::SetDefaultRectDimensions(int x, int y, int height, int width) {
    const auto& savedRects = TheDesktop().savedRects;
    if (const auto saved = savedRects.find(GetName()); saved != savedRects.end()) {
        SetRect(saved->second);
    } else {
        SetRectDimensions(x, y, height, width);
    }
}

void NoxDialog::SetGridConstraints(int row, int column, int width, int height, std::uint32_t flags) {
    _layout.cell = NoxDlgLayout::Cell{row, column, width, height, flags};
}

void NoxDialog::AttachHorizontally(int line, int mode, std::initializer_list<NoxDialog*> widgets) {
    _layout.horizontalAttachments.push_back({line, mode, {widgets.begin(), widgets.end()}});
}

void NoxDialog::AttachVertically(int line, int mode, std::initializer_list<NoxDialog*> widgets) {
    _layout.verticalAttachments.push_back({line, mode, {widgets.begin(), widgets.end()}});
}

std::string_view NoxDialog::GetKind() const {
    return "widget";
}

std::optional<NoxUnicodeString> NoxDialog::GetValueText() const {
    return std::nullopt;
}

std::vector<NoxUnicodeString> NoxDialog::GetLineTexts() const {
    return {};
}

NoxGestureResult NoxDialog::CheckOperable() const {
    for (const NoxDialog* widget = this; widget; widget = widget->_parent) {
        const auto refuse = [&](const std::string& state) {
            return Refuse(widget == this ? "is " + state : "is in " + Quoted(*widget) + ", which is " + state);
        };
        if (widget->IsDoomed()) {
            return refuse("closed");
        }
        if (!widget->IsShown()) {
            return refuse("hidden");
        }
        if (!widget->IsSensitive()) {
            return refuse("insensitive");
        }
        if (widget != this && widget->CoversChildren()) {
            return refuse("not in front");
        }
    }
    return NoxGestureResult::Done();
}

NoxGestureResult NoxDialog::Gesture(const std::function<NoxGestureResult()>& act) {
    if (NoxGestureResult operable = CheckOperable(); !operable) {
        return operable;
    }
    const NoxInteraction interaction;
    // A receiver may release the widget instead of dooming it.
    const NoxHandle<NoxDialog> keepAlive(this);
    return act();
}

NoxGestureResult NoxDialog::Refuse(std::string_view predicate) const {
    return NoxGestureResult::Refused(Quoted(*this) + ' ' + std::string(predicate));
}

NoxGestureResult NoxDialog::Press() {
    return Gesture([this] { return OnPress(); });
}

NoxGestureResult NoxDialog::Enter(const NoxUnicodeString& value) {
    // The value is copied, since it may be one of this widget's own texts.
    return Gesture([this, value] { return OnEnter(value); });
}

NoxGestureResult NoxDialog::Resize(const NoxDlgRect& rect) {
    return Gesture([&] {
        if (rect.width <= 0 || rect.height <= 0) {
            return Refuse("needs a width and a height");
        }
        TheDesktop().savedRects[GetName()] = rect;
        SetRect(rect);
        return NoxGestureResult::Done();
    });
}

NoxGestureResult NoxDialog::OnPress() {
    return Refuse("cannot be pressed");
}

NoxGestureResult NoxDialog::OnEnter(const NoxUnicodeString&) {
    return Refuse("takes no value");
}

void NoxDialog::ReceiveDrag(NoxDlgDragNotification& notification) {
    Notify(&notification);
}

bool NoxDialog::Notify(NoxNotification* notification) {
    return !IsDoomed() && SendNotification(this, notification);
}

NoxNotification* NoxDialog::NotificationOf(const NoxMetaClass& type, NoxNotification* (*create)()) {
    for (const NoxHandle<NoxNotification>& notification : _notifications) {
        if (notification->GetClassMetaObject() == &type) {
            return notification.get();
        }
    }
    return _notifications.emplace_back(NoxAdopt(create())).get();
}
