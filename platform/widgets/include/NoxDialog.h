#pragma once

#include "NoxCommand.h"
#include "NoxDlgLayout.h"
#include "NoxGestureResult.h"
#include "NoxNotification.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class NoxDlgDragNotification;
class NoxDlgLock;

/// Bits for a window system. They are kept, and every widget offers all the operations of its class whatever they are.
using NoxDlgStyle = std::uint64_t;

/// A widget: a node of the retained tree that stands for what the user sees.
///
/// It has two links. Its parent owns it: make a widget with `new`, and it dies after its parent or when it is doomed.
/// Its father receives what it notifies and does not take itself; that is the parent unless SetFather says otherwise.
///
/// Setters always work and are silent, unless their `notify` flag is set. Gestures, the operations that answer a
/// NoxGestureResult, play the user: each is one interaction, changes the state first and notifies afterwards, and is
/// refused where the user could not have made it. Positions count from 0.
class NOX_API NoxDialog : public NoxCommand {
    NOX_CLASS(NoxDialog, NoxCommand);

    enum class Visibility { Shown = 2, Hidden = 4 };
    enum class Sensitivity {
        Sensitive = 8,
        Insensitive = 16,
        Mixed = 32, ///< Stands for several values that differ, and can still be used.
    };
    enum class CheckState { Checked = 0x40000, Unchecked = 0x80000 };

    static constexpr int kAppend = -1;
    static constexpr int kNoSelection = -1;

    /// A widget without a parent belongs to whoever made it.
    NoxDialog(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);
    ~NoxDialog() override;

    NoxDlgStyle GetStyle() const { return _style; }

    // The tree. Doomed widgets no longer count in it, although they live until the interaction settles.

    NoxDialog* GetParent() const { return _parent; }
    /// Makes the widget the last child of `parent`, or hands it to the caller for null. A father that was the former
    /// parent follows. A parent that would close a loop is refused.
    void SetParent(NoxDialog* parent);

    /// Oldest first, without the controls.
    std::vector<NoxDialog*> GetChildren() const;
    int GetChildCount() const;
    /// Null outside the range.
    NoxDialog* GetChild(int position) const;
    /// The small widgets that are part of this one: the buttons of a window, the arrows of a spinner.
    std::vector<NoxDialog*> GetControls() const;

    /// The widgets without a parent, oldest first, shown or not.
    static std::vector<NoxDialog*> GetTopLevelWidgets();

    /// The widget that a user would mean by a name or a title, which those of enclosing widgets may precede:
    /// "OK", "Layers/OK". Of several it prefers, in this order, one that is shown, one whose very parent is named,
    /// one that can be operated, one found by name, and one in the window or menu opened last. Null for none.
    static NoxDialog* FindWidget(std::string_view path);
    /// The same among the widgets below this one.
    NoxDialog* FindDescendant(std::string_view path) const;

    // Texts. One that was never set is the resource of its key: "Title", "Help", "ShortHelp", "LongHelp", "Icon".

    /// The widget's name when there is no title at all.
    NoxUnicodeString GetTitle() const;
    void SetTitle(NoxUnicodeString title) { _title = std::move(title); }
    NoxUnicodeString GetHelp() const { return TextOr(_help, "Help"); }
    void SetHelp(NoxUnicodeString help) { _help = std::move(help); }
    NoxUnicodeString GetShortHelp() const { return TextOr(_shortHelp, "ShortHelp"); }
    void SetShortHelp(NoxUnicodeString help) { _shortHelp = std::move(help); }
    NoxUnicodeString GetLongHelp() const { return TextOr(_longHelp, "LongHelp"); }
    void SetLongHelp(NoxUnicodeString help) { _longHelp = std::move(help); }
    NoxString GetIconName() const { return TextOr(_iconName, "Icon"); }
    void SetIconName(const NoxString& name) { _iconName = name; }

    /// Searches the message and resource catalogs of GetResourceFilename, then those of the added resource paths, for
    /// this widget and then for each of its parents. The widget's own catalogs hold "KEY" or "NAME.KEY". A parent's
    /// hold "NAME.KEY", or "OUTER.NAME.KEY" to tell namesakes apart by a widget in between. Empty when missing.
    NoxUnicodeString GetResource(std::string_view key) const { return TextOr(std::nullopt, key); }

    /// Adds a catalog in which the keys of this widget and of those below it begin with "PATH.", if there is a path.
    void AddResourcePath(const NoxString& catalog, const NoxString& path = {});

    // State. The getters tell of this widget alone; CheckOperable looks at the parents too.

    Visibility GetVisibility() const { return _visibility; }
    void SetVisibility(Visibility visibility);
    bool IsShown() const { return _visibility == Visibility::Shown; }

    /// Insensitive while a lock that guards the widget is locked, whatever was set.
    Sensitivity GetSensitivity() const;
    void SetSensitivity(Sensitivity sensitivity) { _sensitivity = sensitivity; }
    void SetSensitive(bool sensitive) { _sensitivity = sensitive ? Sensitivity::Sensitive : Sensitivity::Insensitive; }
    bool IsSensitive() const { return GetSensitivity() != Sensitivity::Insensitive; }

    // Geometry.

    NoxDlgRect GetRectDimensions() const { return _rect; }
    /// Mind the order: the height comes first.
    void SetRectDimensions(int x, int y, int height, int width);
    /// The same, unless the user has resized a widget of this name before: that rectangle wins.
    void SetDefaultRectDimensions(int x, int y, int height, int width);

    const NoxDlgLayout& GetLayout() const { return _layout; }
    void SetGridConstraints(int row, int column, int width, int height, std::uint32_t flags);
    void MakeRowResizable(int row) { _layout.resizableRows.insert(row); }
    void MakeColumnResizable(int column) { _layout.resizableColumns.insert(column); }
    void AttachHorizontally(int line, int mode, std::initializer_list<NoxDialog*> widgets);
    void AttachVertically(int line, int mode, std::initializer_list<NoxDialog*> widgets);
    void Attach4Sides(NoxDialog* child) { _layout.attachedTo4Sides = child; }
    void SetDefaultOrientation(NoxDlgLayout::Orientation orientation) { _layout.defaultOrientation = orientation; }
    void SetVisibleTextWidth(int characters) { _layout.visibleTextWidth = characters; }
    void SetVisibleTextHeight(int lines) { _layout.visibleTextHeight = lines; }

    // Reading and operating a widget of any class.

    /// One lower-case word: "dialog", "check-button".
    virtual std::string_view GetKind() const;
    /// What the widget shows as its value; nothing when it has none.
    virtual std::optional<NoxUnicodeString> GetValueText() const;
    /// The lines or rows that it lists.
    virtual std::vector<NoxUnicodeString> GetLineTexts() const;

    /// Refuses when the widget or a parent is doomed, hidden or insensitive, or a parent is a page behind another.
    NoxGestureResult CheckOperable() const;

    NoxGestureResult Press();
    /// Gives the widget a value, written as its class says.
    NoxGestureResult Enter(const NoxUnicodeString& value);
    NoxGestureResult Resize(const NoxDlgRect& rect);

    /// Called for each step of a drag over this widget, which by default notifies it.
    virtual void ReceiveDrag(NoxDlgDragNotification& notification);

    /// Sends a notification to this widget and on up its fathers, and answers whether it was taken.
    /// A doomed widget sends nothing.
    bool Notify(NoxNotification* notification);

protected:
    /// What Press and Enter do to a widget that can be operated. By default they refuse.
    virtual NoxGestureResult OnPress();
    virtual NoxGestureResult OnEnter(const NoxUnicodeString& value);

    /// True when Escape has ended something that the user was doing in this widget.
    virtual bool OnEscape() { return false; }

    /// Called after a real change, whether a setter or the user made it.
    virtual void OnResize() {}
    virtual void OnVisibilityChange() {}

    /// Whether the children are out of the user's reach although this widget is not.
    virtual bool CoversChildren() const { return false; }

    /// Runs `act` as one interaction, if the widget can be operated. The widget may be gone when this returns.
    NoxGestureResult Gesture(const std::function<NoxGestureResult()>& act);
    /// A refusal that reads: this widget, then `predicate`.
    NoxGestureResult Refuse(std::string_view predicate) const;

    /// Adds a button that is part of this widget.
    NoxDialog& AddControl(const NoxString& name, std::function<void()> onPress);

    /// Puts a window or a menu in front of all others, for FindWidget.
    void Raise();

    /// This widget's one notification of a class.
    template <class Notification>
    NoxNotification* NotificationOf() {
        return NotificationOf(*Notification::MetaObject(), []() -> NoxNotification* { return new Notification; });
    }

    bool DiesWithFather() const override { return false; }

private:
    friend class NoxDlgDocument;
    friend class NoxDlgLock;
    class Search;

    struct ResourcePath {
        NoxString catalog;
        NoxString path;
    };

    std::list<NoxDialog*>& Siblings() const;
    void SetRect(const NoxDlgRect& rect);
    NoxNotification* NotificationOf(const NoxMetaClass& type, NoxNotification* (*create)());

    NoxUnicodeString TextOr(const std::optional<NoxUnicodeString>& text, std::string_view key) const;
    std::optional<NoxUnicodeString> FindResource(std::string_view key) const;
    std::optional<NoxUnicodeString> FindInOwnCatalogs(const std::vector<NoxString>& keys) const;

    NoxDialog* _parent;
    std::list<NoxDialog*>::iterator _place; ///< Among the siblings.
    std::list<NoxDialog*> _children;
    NoxDlgStyle _style;
    Visibility _visibility = Visibility::Shown;
    Sensitivity _sensitivity = Sensitivity::Sensitive;
    bool _isControl = false;
    std::uint64_t _raisedAt = 0;
    std::optional<NoxUnicodeString> _title;
    std::optional<NoxUnicodeString> _help;
    std::optional<NoxUnicodeString> _shortHelp;
    std::optional<NoxUnicodeString> _longHelp;
    std::optional<NoxUnicodeString> _iconName;
    std::vector<ResourcePath> _resourcePaths;
    NoxDlgRect _rect;
    NoxDlgLayout _layout;
    std::vector<NoxWeak<NoxDlgLock>> _locks;
    std::vector<NoxHandle<NoxNotification>> _notifications;
};
