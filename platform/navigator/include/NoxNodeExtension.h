#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIGraphNode.h"
#include "NoxUnicodeString.h"

namespace nox {
class Tree;
}

/// One use of an object in a tree. It goes with its node: do not keep it across a change of the tree.
class NoxNavigInstance {
public:
    NoxBaseUnknown* GetReference() const { return _reference.get(); }
    /// That of the node's first father. Above the root of a sub-tree come instances that have no node.
    NoxNavigInstance* GetFather() const { return _father; }

    /// How many levels below this one the marked object lies.
    int GetUpdateSelect() const { return _markDistance; }
    void SetUpdateSelect(int levels) { _markDistance = levels; }

private:
    friend class nox::Tree;

    NoxBaseUnknown_var _reference;
    NoxNavigInstance* _father = nullptr;
    int _markDistance = 0;
};

NOX_DECLARE_INTERFACE(NoxINavigElement);

class NOX_API NoxINavigElement : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigElement, NoxBaseUnknown);

    /// Null once the node is dropped.
    virtual NoxNavigInstance* GetAssociatedInstance() = 0;

    /// After a click on the node, and when its object is selected: it may be entered again while it runs.
    virtual void ProcessAfterSelect() = 0;
    /// After a double click.
    virtual void ProcessAfterAction() = 0;
    /// Expands a collapsed node, and collapses an expanded one.
    virtual void ProcessAfterExpand() = 0;
};

NOX_DECLARE_INTERFACE(NoxINavigModify);

class NOX_API NoxINavigModify : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigModify, NoxBaseUnknown);

    /// When the node is made, before its children are, and again at each refresh.
    virtual void UpdateElem(NoxNavigInstance* instance) = 0;
    virtual HRESULT ModifyShortHelp(NoxUnicodeString& help) = 0;

    /// Tells the node the mark that it is about to get.
    virtual void Select(NoxNodeMark mark) = 0;
    /// Whether it is marked as selected, or its path is in the highlighted set: so it holds for a node just made.
    virtual bool IsSelected() = 0;
};

/// What a node does unless a class derived from this one is bound, as a data extension, to its late type.
class NOX_API NoxNodeExtension : public virtual NoxINavigElement, public virtual NoxINavigModify {
    NOX_CLASS(NoxNodeExtension, NoxBaseUnknown, NoxINavigElement, NoxINavigModify);

    NoxNavigInstance* GetAssociatedInstance() override;
    void ProcessAfterSelect() override {}
    void ProcessAfterAction() override {}
    void ProcessAfterExpand() override;

    void UpdateElem(NoxNavigInstance* /*instance*/) override {}
    HRESULT ModifyShortHelp(NoxUnicodeString& /*help*/) override { return S_OK; }
    void Select(NoxNodeMark /*mark*/) override {}
    bool IsSelected() override;
};
