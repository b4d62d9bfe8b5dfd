#pragma once

#include "NoxINavigContainer.h"
#include "NoxINavigateObject.h"
#include "NoxList.h"
#include "NoxXSO.h"

#include <cstdint>
#include <optional>
#include <utility>

class NoxShowNotif;

namespace nox {
class Tree;
}

/// Decides how the objects of a container become nodes, and finds the nodes of an object.
class NOX_API NoxNavigController : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxNavigController, NoxBaseUnknown);

    static constexpr int kAllLevels = -1;

    /// Becomes the controller of a container that NoxGraphBindInterface gave.
    explicit NoxNavigController(NoxINavigContainer& container);
    NoxNavigController(const NoxNavigController&) = delete;
    NoxNavigController& operator=(const NoxNavigController&) = delete;
    ~NoxNavigController() override;

    /// All that live, oldest first.
    static NoxListPtr<NoxNavigController> GetControllers();

    NoxINavigContainer_var GetContainer() const;
    /// Null once it has died.
    NoxGraphViewer* GetGraphViewer() const;

    /// The components of the object's nodes, oldest first; empty for an object in a collapsed branch. A hash lookup.
    NoxListValNoxBaseUnknown_var GetAssociatedElements(const NoxBaseUnknown* object) const;
    /// The size of that list, in constant time.
    int CountAssociatedElements(const NoxBaseUnknown* object) const;
    int GetNodeCount() const;
    /// Changes whenever a node is made or dropped or gains or loses a father, and at a refresh; what was read of the
    /// nodes holds while it stays.
    std::uint64_t GetNodesVersion() const;
    /// The same for the nodes of one object: 0 while it has none.
    std::uint64_t GetNodesVersion(const NoxBaseUnknown* object) const;

    /// Gives the nodes of an object that was hidden or shown their look.
    void UpdateShowLook(const NoxShowNotif& change);

    /// The interface, derived from NoxINavigateObject, that gives the children and the texts.
    const std::optional<IID>& GetNavigationInterface() const { return _interface; }
    void SetNavigationInterface(std::optional<IID> id) { _interface = id; }
    /// That interface of an object, else its NoxINavigateObject, else null.
    NoxINavigateObject_var Navigate(NoxBaseUnknown& object) const;

    /// The levels that a new root opens: 1 at first. Set inside a node's UpdateElem, it holds for that node only.
    int GetDepth() const { return _depth; }
    void SetDepth(int levels);
    /// When on, an expansion opens as many levels as the depth, and at least one. Otherwise it opens one.
    bool GetFixedDepthMode() const { return _fixedDepth; }
    void SetFixedDepthMode(bool on) { _fixedDepth = on; }

    /// When on, an object that is used several times has one node, with several fathers.
    bool GetNoDuplicate() const { return _noDuplicate; }
    void SetNoDuplicate(bool on = true) { _noDuplicate = on; }

    /// Only kept.
    int GetExtensionMode() const { return _extensionMode; }
    void SetExtensionMode(int mode) { _extensionMode = mode; }
    void SetDereferenceMode(int mode) { _dereferenceMode = mode; }

    /// Each hands the set to the graph viewer at once, in a NoxNavigSONotification.
    void AttachToHSO(NoxHSO* set);
    void AttachToPSO(NoxPSO* set);

    /// The sets that the graph viewer has chosen to follow.
    NoxHSO* GetHSO() const { return _highlighted.get(); }
    void SetHSO(NoxHandle<NoxHSO> set) { _highlighted = std::move(set); }
    NoxPSO* GetPSO() const { return _preselected.get(); }
    void SetPSO(NoxHandle<NoxPSO> set) { _preselected = std::move(set); }

private:
    void Attach(NoxXSO* set);

    NoxHandle<nox::Tree> _tree;
    NoxHandle<NoxHSO> _highlighted;
    NoxHandle<NoxPSO> _preselected;
    std::optional<IID> _interface;
    int _depth = 1;
    int _extensionMode = 0;
    int _dereferenceMode = 0;
    bool _fixedDepth = false;
    bool _noDuplicate = false;
};
