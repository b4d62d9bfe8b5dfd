#pragma once

#include "AddressFilter.h"
#include "NoxGRNode.h"
#include "NoxINavigContainer.h"
#include "NoxINavigateObject.h"

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nox {

/// The container of a graph viewer: its roots, and the nodes that exist below them.
///
/// A node's extension and its object run while the tree changes, and may change it too. So a walk holds handles, and
/// passes over the nodes that were dropped meanwhile.
class Tree final : public virtual NoxINavigContainer, public virtual NoxImplViewer {
    NOX_CLASS(Tree, NoxBaseUnknown, NoxINavigContainer, NoxImplViewer);

    explicit Tree(NoxGraphViewer& graph) : _graph(&graph) {}

    void AddRoot(const NoxBaseUnknown_var& root) override;
    void AddSubTree(const NoxPathElement& path) override;
    void RemoveRoot(const NoxBaseUnknown_var& root) override;
    void RemoveAllRoots() override;
    NoxListValNoxBaseUnknown_var GetAllRoots() const override;
    void Refresh() override;
    NoxNavigController* GetController() const override { return _controller; }
    NoxGraphViewer* GetGraphViewer() const override { return _graph; }

    void SetController(NoxNavigController* controller) { _controller = controller; }
    /// The graph viewer dies.
    void Abandon();

    std::vector<NoxGraphNode*> GetRootElements() const;
    NoxListValNoxBaseUnknown_var GetNodesOf(const NoxBaseUnknown& object) const;
    int CountNodesOf(const NoxBaseUnknown& object) const;
    /// 0 for an object without a node.
    std::uint64_t GetVersionOf(const NoxBaseUnknown& object) const;
    int GetNodeCount() const { return _nodeCount; }
    /// Grows whenever a node is made or dropped, an arc made or taken out, or the tree refreshed.
    std::uint64_t GetVersion() const { return _version; }
    std::vector<NoxBaseUnknown_var> ReadChildren(NoxBaseUnknown& object) const;

    void Expand(NoxGRNode& node);
    void Collapse(NoxGRNode& node);

    /// Takes the depth for the node whose UpdateElem runs; false when none does.
    bool TakeDepth(int levels);

    void SetMark(NoxGRNode& node, NoxNodeMark mark);
    std::vector<NoxIGraphNode_var> GetMarkedNodes(NoxNodeMark bit) const;

    void Redraw();

private:
    struct Root {
        NoxHandle<NoxGRNode> node;
        /// The ancestors of a sub-tree's root.
        std::list<NoxNavigInstance> context;
    };

    struct NodesOfObject {
        NoxGRNode* first = nullptr;
        NoxGRNode* last = nullptr;
        int count = 0;
        /// The tree's version when one of them was last made, dropped or given another first father.
        std::uint64_t version = 0;
    };

    /// A node, and the levels that it has yet to open.
    struct Opening {
        NoxHandle<NoxGRNode> node;
        int levels;
    };

    NoxINavigateObject_var Navigate(NoxBaseUnknown& object) const;

    /// Null for an object without a node.
    const NodesOfObject* FindNodesOf(const NoxBaseUnknown* object) const;
    void FileObject(const NoxBaseUnknown& object);
    void UnfileObject();
    void Refile();

    NoxGRNode& MakeNode(NoxBaseUnknown& object);
    NoxGRNode* AddChild(NoxGRNode& father, NoxBaseUnknown& object);
    NoxGRNode* FindNodeToShare(const NoxBaseUnknown& object) const;
    void Link(NoxGRNode& father, NoxGRNode& child);
    /// Reads the node's texts and look, and gives the depth that its extension asked for.
    std::optional<int> Update(NoxGRNode& node);
    void Open(NoxGRNode& node, int levels);
    void Reconcile(NoxGRNode& node);

    enum class Dropping { Some, Everything };
    void Drop(std::vector<NoxGRNode*> doomed, Dropping extent = Dropping::Some);
    std::vector<NoxGraphNode*> TakeChildren(NoxGRNode& father);
    void Unlink(NoxGRNode& father, const std::vector<NoxGraphNode*>& children, std::vector<NoxGRNode*>& orphans);
    void Unindex(NoxGRNode& node);
    void UnindexAll();
    void NotifyChange();

    NoxGraphViewer* _graph;
    NoxNavigController* _controller = nullptr;
    std::list<Root> _roots;
    std::unordered_map<const NoxBaseUnknown*, NodesOfObject> _nodesOf;
    /// The keys of _nodesOf and some that it has lost: most objects that are asked have no node.
    AddressFilter _filed;
    /// How many keys _nodesOf has lost since _filed was filled.
    std::size_t _unfiled = 0;
    std::unordered_set<NoxGRNode*> _selected;
    std::unordered_set<NoxGRNode*> _preselected;
    std::optional<int>* _askedDepth = nullptr;
    int _nodeCount = 0;
    std::uint64_t _version = 0;
};

} // namespace nox
