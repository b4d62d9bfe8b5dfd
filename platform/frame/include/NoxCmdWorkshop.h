#pragma once

#include "NoxCmdAccess.h"
#include "NoxNotification.h"
#include "NoxString.h"

#include <string_view>
#include <unordered_map>
#include <vector>

/// Published on the current layout, under this class name, when the current workshop or its workbench has changed.
NOX_NOTIFICATION(NoxWorkbenchChanged, NoxNotification);

/// One of the sets of tools that a workshop offers. It answers the extensions of its name.
class NOX_API NoxCmdWorkbench : public NoxCmdContainer {
    NOX_CLASS(NoxCmdWorkbench, NoxCmdContainer);

    explicit NoxCmdWorkbench(const NoxString& name);

    /// The current workbench of the current workshop; null when there is none.
    static NoxCmdWorkbench* GetCurrent();

    /// The interface that objects are asked for, in this workbench, in place of a standard one: that same one, unless
    /// it was replaced.
    IID GetCustomIID(const IID& standard) const;
    void SetCustomIID(const IID& standard, const IID& replacement) { _replacements[standard] = replacement; }

private:
    std::unordered_map<IID, IID> _replacements;
};

/// The menus, toolbars and workbenches that go with one kind of document.
class NOX_API NoxCmdWorkshop : public NoxCmdContainer {
    NOX_CLASS(NoxCmdWorkshop, NoxCmdContainer);

    explicit NoxCmdWorkshop(NoxString name, bool persistent = true);

    /// The first of the frame's workshops, which GetNext leads on from; null when there is none.
    static NoxCmdWorkshop* GetGlobal();

    /// The workshop of that name in the chain, and the one that the frame calls current. Null when there is none.
    static NoxCmdWorkshop* Find(std::string_view name);
    static NoxCmdWorkshop* GetCurrent();

    /// Whether the user's changes to it are meant to outlast the session.
    bool IsPersistent() const { return _persistent; }

    void AddWorkbench(NoxHandle<NoxCmdWorkbench> workbench);

    /// Null at first.
    NoxCmdWorkbench* GetCurrentWorkbench() const { return _currentWorkbench; }

    /// An empty name chooses none; an unknown one answers E_FAIL and changes nothing.
    HRESULT SetCurrentWorkbench(std::string_view name);

private:
    std::vector<NoxHandle<NoxCmdWorkbench>> _workbenches;
    NoxCmdWorkbench* _currentWorkbench = nullptr;
    bool _persistent;
};
