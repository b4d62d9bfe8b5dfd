#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

class NoxCmdRep;
class NoxCommandHeader;
class NoxDialog;
class NoxDlgMenu;

/// An entry in the description of a menu or a toolbar. It shows nothing by itself: its representation does.
class NOX_API NoxCmdAccess : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxCmdAccess, NoxBaseUnknown);

    NoxCmdAccess(const NoxCmdAccess&) = delete;
    NoxCmdAccess& operator=(const NoxCmdAccess&) = delete;

    /// The representation goes with the entry.
    ~NoxCmdAccess() override;

    const NoxString& GetName() const { return _name; }

    /// The entry after this one in its container, or null.
    NoxCmdAccess* GetNext() const { return _next; }

    /// Appends the entry to a menu, in place of any representation that it had. Null when it has nothing to show.
    NoxCmdRep* CreateCtxMenuRep(NoxDlgMenu* menu);

    /// Harmless without a representation.
    virtual void DestroyCtxMenuRep();

    /// Null without one.
    NoxCmdRep* GetRep() const;

    /// For a header that makes its own representation; null forgets it. The entry holds it weakly.
    void SetRep(NoxCmdRep* rep);

protected:
    explicit NoxCmdAccess(NoxString name) : _name(std::move(name)) {}

private:
    friend class NoxCmdContainer;

    virtual NoxHandle<NoxCmdAccess> CloneAccess() const = 0;
    virtual NoxCmdRep* MakeMenuRep(NoxDlgMenu& menu) = 0;

    NoxString _name;
    NoxCmdAccess* _next = nullptr;
    NoxWeak<NoxCmdRep> _rep;
    bool _contained = false;
};

/// The entry that starts a header's command. It is named after that header, which need not exist yet.
///
/// In a menu it is an item of the same name, insensitive while the header is unavailable, and nothing at all when the
/// header is missing or hidden.
class NOX_API NoxCmdStarter : public NoxCmdAccess {
    NOX_CLASS(NoxCmdStarter, NoxCmdAccess);

    explicit NoxCmdStarter(NoxString headerId) : NoxCmdAccess(std::move(headerId)) {}

    /// Looked up anew at each call; may be null.
    NoxCommandHeader* GetHeader() const;

private:
    NoxHandle<NoxCmdAccess> CloneAccess() const override;
    NoxCmdRep* MakeMenuRep(NoxDlgMenu& menu) override;
};

class NOX_API NoxCmdSeparator : public NoxCmdAccess {
    NOX_CLASS(NoxCmdSeparator, NoxCmdAccess);

    explicit NoxCmdSeparator(NoxString name = "Separator") : NoxCmdAccess(std::move(name)) {}

private:
    NoxHandle<NoxCmdAccess> CloneAccess() const override;
    NoxCmdRep* MakeMenuRep(NoxDlgMenu& menu) override;
};

/// An ordered group of entries. In a menu it is a submenu, unless none of them has anything to show.
/// A workshop shows those of its entries that are NoxCmdToolbar while it is current.
class NOX_API NoxCmdContainer : public NoxCmdAccess {
    NOX_CLASS(NoxCmdContainer, NoxCmdAccess);

    explicit NoxCmdContainer(NoxString name) : NoxCmdAccess(std::move(name)) {}
    ~NoxCmdContainer() override;

    /// The submenu's title; without one it shows the name.
    void SetTitle(NoxUnicodeString title) { _title = std::move(title); }

    /// An entry belongs to one container at most.
    void Append(NoxHandle<NoxCmdAccess> entry);
    void AppendStarter(NoxString headerId) { Append(NoxNew<NoxCmdStarter>(std::move(headerId))); }
    void AppendSeparator() { Append(NoxNew<NoxCmdSeparator>()); }

    /// The first entry, or null.
    NoxCmdAccess* GetChild() const { return _children.empty() ? nullptr : _children.front().get(); }
    std::span<const NoxHandle<NoxCmdAccess>> GetChildren() const { return _children; }

    /// A plain container with copies of the entries at every depth, and no representations.
    NoxHandle<NoxCmdContainer> Clone() const;

    /// Those of the entries too.
    void DestroyCtxMenuRep() override;

private:
    NoxHandle<NoxCmdAccess> CloneAccess() const override { return Clone(); }
    NoxCmdRep* MakeMenuRep(NoxDlgMenu& menu) override;

    std::vector<NoxHandle<NoxCmdAccess>> _children;
    std::optional<NoxUnicodeString> _title;
};

/// Entries shown in a toolbar of the main window while their workshop is current. A starter appears there when its
/// header answers NoxIHeaderGraphicProperties; the others have no toolbar form.
class NOX_API NoxCmdToolbar : public NoxCmdContainer {
    NOX_CLASS(NoxCmdToolbar, NoxCmdContainer);

    explicit NoxCmdToolbar(NoxString name) : NoxCmdContainer(std::move(name)) {}
    ~NoxCmdToolbar() override;

    /// A toolbar of the container's name under `parent`, in place of any shown before.
    void Show(NoxDialog* parent);
    /// Each header destroys its representation first. Harmless when not shown.
    void Hide();

    /// Null when not shown.
    NoxDialog* GetToolbar() const;

private:
    NoxWeak<NoxDialog> _toolbar;
};
