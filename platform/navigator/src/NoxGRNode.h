#pragma once

#include "NoxGraphNode.h"
#include "NoxIGraphNode.h"
#include "NoxNodeExtension.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

class NoxINavigContainer;

/// The component of a node. Its tree holds one reference until it drops the node.
class NoxGRNode final : public virtual NoxIGraphNode, public virtual NoxImplNode, public virtual NoxINavigNodeCtrl {
    NOX_CLASS(NoxGRNode, NoxBaseUnknown, NoxIGraphNode, NoxImplNode, NoxINavigNodeCtrl);

    static constexpr const char* kIconCatalog = "NoxTreeIcons";

    NoxGRNode(nox::Tree& tree, NoxBaseUnknown& object);

    /// Null for an element that was dropped.
    static NoxGRNode* Of(const NoxGraphNode& element) { return NoxCast<NoxGRNode>(element.GetComponent()); }

    NoxNodeMark GetMark() const override { return _mark; }
    void SetMark(NoxNodeMark mark) override;
    bool IsExpanded() const override { return _expanded; }
    void SetDriven(bool driven) override { _driven = driven; }
    std::vector<NoxIGraphNode_var> GetFathers() const override;
    std::vector<NoxIGraphNode_var> GetChildren() const override;
    NoxIGraphNode_var FindChild(const NoxBaseUnknown& object) const override;
    NoxString GetIcon() const override { return _icon; }
    void SetIcon(const NoxString& name) override;
    void SetDisplay(const NoxNodeDisplay& display) override { _display = display; }

    NoxGraphNode& GetGraphNode() const override { return *_element; }
    bool GetShowLook() const override { return _shown; }
    void SetShowLook(bool shown) override;

    void Expand() override;
    void Collapse() override;

    /// All four are null once it is dropped.
    nox::Tree* GetTree() const { return _tree; }
    const NoxINavigContainer* GetContainer() const;
    NoxNavigInstance* GetInstance() { return _tree ? &_instance : nullptr; }
    NoxBaseUnknown* GetObject() const { return _instance.GetReference(); }

    /// Whether it has an expander. A collapsed node asks its object once, and again after a refresh.
    bool CanOpen();

    /// Where the layout has put it.
    std::uint32_t GetSlot() const { return _slot; }
    void SetSlot(std::uint32_t slot) { _slot = slot; }

private:
    friend class nox::Tree;

    using ChildIndex = std::unordered_map<const NoxBaseUnknown*, NoxGRNode*>;

    nox::Tree* _tree;
    NoxHandle<NoxGraphNode> _element = NoxNew<NoxNavigNode>();
    NoxNavigInstance _instance;
    /// The nodes of one object are a list, so that any of them leaves in constant time.
    NoxGRNode* _previousOfObject = nullptr;
    NoxGRNode* _nextOfObject = nullptr;
    mutable std::unique_ptr<ChildIndex> _childIndex;
    NoxString _icon;
    NoxNodeDisplay _display;
    NoxNodeMark _mark = NoxNodeMark::None;
    std::uint32_t _slot = 0;
    std::optional<bool> _hasChildren;
    bool _expanded = false;
    bool _ownAncestor = false;
    bool _driven = false;
    bool _shown = true;
};
