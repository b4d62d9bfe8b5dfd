#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

#include <vector>

class NoxGraphNode;

// The interfaces of a node's component, which is of the late type made of its object's class name and "_node". Each can
// be asked of the others. A node may be kept after it was dropped from its tree: it is then inert.

/// Two bits.
enum class NoxNodeMark { None = 0, Preselected = 1, Selected = 2, Both = 3 };

constexpr bool NoxHasMark(NoxNodeMark mark, NoxNodeMark bit) {
    return (static_cast<int>(mark) & static_cast<int>(bit)) != 0;
}
constexpr NoxNodeMark NoxWithMark(NoxNodeMark mark, NoxNodeMark bit) {
    return static_cast<NoxNodeMark>(static_cast<int>(mark) | static_cast<int>(bit));
}
constexpr NoxNodeMark NoxWithoutMark(NoxNodeMark mark, NoxNodeMark bit) {
    return static_cast<NoxNodeMark>(static_cast<int>(mark) & ~static_cast<int>(bit));
}

/// Only kept.
struct NoxNodeDisplay {
    bool framed = true;
    bool filled = true;
    int style = 0;
};

NOX_DECLARE_INTERFACE(NoxIGraphNode);

class NOX_API NoxIGraphNode : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIGraphNode, NoxBaseUnknown);

    virtual NoxNodeMark GetMark() const = 0;
    virtual void SetMark(NoxNodeMark mark) = 0;

    /// A node without children can be expanded too. One whose object is its own ancestor never is.
    virtual bool IsExpanded() const = 0;

    /// Says that a command, and not the user, expands or collapses the node. It changes neither that nor the mark.
    virtual void SetDriven(bool driven) = 0;

    /// In order. There are several fathers only in no-duplicate mode.
    virtual std::vector<NoxIGraphNode_var> GetFathers() const = 0;
    virtual std::vector<NoxIGraphNode_var> GetChildren() const = 0;
    /// The first child that shows an object, or null. A hash lookup.
    virtual NoxIGraphNode_var FindChild(const NoxBaseUnknown& object) const = 0;

    /// A key of the resource catalog "NoxTreeIcons". Any other name leaves the node without icon, which reads empty.
    virtual NoxString GetIcon() const = 0;
    virtual void SetIcon(const NoxString& name) = 0;

    virtual void SetDisplay(const NoxNodeDisplay& display) = 0;
};

NOX_DECLARE_INTERFACE(NoxImplNode);

class NOX_API NoxImplNode : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxImplNode, NoxBaseUnknown);

    virtual NoxGraphNode& GetGraphNode() const = 0;

    /// False draws the node as that of a hidden object.
    virtual bool GetShowLook() const = 0;
    virtual void SetShowLook(bool shown) = 0;
};

NOX_DECLARE_INTERFACE(NoxINavigNodeCtrl);

class NOX_API NoxINavigNodeCtrl : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigNodeCtrl, NoxBaseUnknown);

    /// Expanding makes the children and collapsing drops them. Neither does anything to a node that already is so.
    virtual void Expand() = 0;
    virtual void Collapse() = 0;
};
