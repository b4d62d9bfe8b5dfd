/*
 * Builds and prunes the nodes that stand for objects under a viewer's roots, reading the children
 * from the objects themselves. Nodes come through MakeNode, AddChild and Open, and leave through
 * Unlink and Drop, which dispose of a node once its last father is gone. The index by object, the
 * address filter in front of it, the mark sets and the version counter must change together with
 * the nodes. Code of objects and extensions runs in the middle of Open, Refresh and Reconcile and
 * may alter the tree, so a node's state is tested again afterwards.
 */
#include "Tree.h"

#include "NoxGraphViewer.h"
#include "NoxIVisProperties.h"
#include "NoxNavigController.h"
#include "NoxPathElement.h"
#include "NoxScopeGuard.h"

#include <algorithm>
#include <utility>

namespace nox {
namespace {

// An object without properties, or whose properties cannot be read, counts as shown.
bool IsHidden(NoxBaseUnknown& object) {
    const NoxIVisProperties_var properties = NoxQuery<NoxIVisProperties>(&object);
    NoxVisPropertiesValues values;
    NoxShowAttribut show = NoxShowAttribut::Shown;
    return properties && Succeeded(properties->GetPropertiesAtt(values, NoxVPShow)) &&
           Succeeded(values.GetShowAttr(show)) && NoxIsHidden(show);
}

/// Whether a node of the object is this one or lies above it, by any of the fathers.
bool DescendsFrom(const NoxGRNode& node, const NoxBaseUnknown& object) {
    std::vector<const NoxGraphNode*> pending{&node.GetGraphNode()};
    // Ten forks of two fathers each, one above the other and meeting again in between, would
    // otherwise give 1024 ways to climb.
    std::unordered_set<const NoxGraphNode*> forks;
    while (!pending.empty()) {
        const NoxGraphNode* const element = pending.back();
        pending.pop_back();
        if (NoxGRNode::Of(*element)->GetObject() == &object) {
            return true;
        }
        // Only a fork need be remembered: above a node with one father or none, the way ends at a root or at a fork
        // already met. A root, the most frequent end, then costs no table.
        const auto fathers = element->GetFathers();
        if (fathers.size() <= 1 || forks.insert(element).second) {
            pending.insert(pending.end(), fathers.begin(), fathers.end());
        }
    }
    return false;
}

} // namespace

void Tree::AddRoot(const NoxBaseUnknown_var& root) {
    AddSubTree(NoxPathElement(root.get()));
}

void Tree::AddSubTree(const NoxPathElement& path) {
    NoxBaseUnknown* const object = path.GetLeaf();
    if (!object || !_graph) {
        return;
    }
    // A node without fathers is a root, so an object that is already a root is not added again.
    // One that only has nodes deeper in the tree still is.
    if (_controller && _controller->GetNoDuplicate() &&
        std::ranges::any_of(GetNodesOf(*object), [](const NoxBaseUnknown_var& node) {
            return NoxCast<NoxGRNode>(node.get())->GetGraphNode().GetFathers().empty();
        })) {
        return;
    }
    const NoxGraphUpdateLock lock(*_graph);
    const NoxHandle<NoxGRNode> node = &MakeNode(*object);
    Root& root = _roots.emplace_back(Root{node, {}});
    // Each turn slips one more ancestor between the node and those before it. For the path A, B, C
    // the node of C first gets A as father, then B, whose own father is A. The instances are
    // pointed to, so they live in a list, which never moves them as it grows.
    for (NoxBaseUnknown* const ancestor : path.GetPrefix(path.GetSize() - 1)) {
        NoxNavigInstance& instance = root.context.emplace_back();
        instance._reference = ancestor;
        instance._father = std::exchange(node->_instance._father, &instance);
    }
    NotifyChange();
    const int depth = _controller ? _controller->GetDepth() : 1;
    Open(*node, Update(*node).value_or(depth));
}

void Tree::RemoveRoot(const NoxBaseUnknown_var& root) {
    const auto found = std::ranges::find_if(
        _roots, [&](const Root& candidate) { return NoxSameObject(candidate.node->GetObject(), root.get()); });
    if (found != _roots.end()) {
        // Moved out before the erase: the node's instance points into the context until Drop cuts
        // it off, and moving a list leaves its elements in place.
        const Root removed = std::move(*found);
        _roots.erase(found);
        Drop({removed.node.get()});
    }
}

void Tree::RemoveAllRoots() {
    const std::list<Root> removed = std::exchange(_roots, {});
    std::vector<NoxGRNode*> doomed;
    // Taken last first, so that the roots, and each chain below them, are released in the order in which they were
    // made.
    for (auto root = removed.rbegin(); root != removed.rend(); ++root) {
        doomed.push_back(root->node.get());
    }
    Drop(std::move(doomed), Dropping::Everything);
}

void Tree::Abandon() {
    // Cleared first, so that dropping the nodes sends neither Redraw nor OnNodesChanged to a
    // viewer that is going away.
    _graph = nullptr;
    RemoveAllRoots();
}

NoxListValNoxBaseUnknown_var Tree::GetAllRoots() const {
    NoxListValNoxBaseUnknown_var objects;
    for (const Root& root : _roots) {
        objects.Append(root.node->GetObject());
    }
    return objects;
}

std::vector<NoxGraphNode*> Tree::GetRootElements() const {
    std::vector<NoxGraphNode*> elements;
    for (const Root& root : _roots) {
        elements.push_back(&root.node->GetGraphNode());
    }
    return elements;
}

NoxListValNoxBaseUnknown_var Tree::GetNodesOf(const NoxBaseUnknown& object) const {
    NoxListValNoxBaseUnknown_var nodes;
    if (const NodesOfObject* const found = FindNodesOf(object.GetImpl())) {
        for (NoxGRNode* node = found->first; node; node = node->_nextOfObject) {
            nodes.Append(node);
        }
    }
    return nodes;
}

int Tree::CountNodesOf(const NoxBaseUnknown& object) const {
    const NodesOfObject* const found = FindNodesOf(object.GetImpl());
    return found ? found->count : 0;
}

std::uint64_t Tree::GetVersionOf(const NoxBaseUnknown& object) const {
    const NodesOfObject* const found = FindNodesOf(object.GetImpl());
    return found ? found->version : 0;
}

const Tree::NodesOfObject* Tree::FindNodesOf(const NoxBaseUnknown* object) const {
    // A yes for an object that has lost its nodes costs just the lookup below. A no must be
    // certain, or existing nodes would be missed.
    if (!_filed.MayHold(object)) {
        return nullptr;
    }
    const auto found = _nodesOf.find(object);
    return found == _nodesOf.end() ? nullptr : &found->second;
}

void Tree::FileObject(const NoxBaseUnknown& object) {
    if (_nodesOf.size() > _filed.GetCapacity()) {
        Refile();
    } else {
        _filed.Add(&object);
    }
}

void Tree::UnfileObject() {
    // The key is already erased when this runs. After a fresh filling with ten objects, five may
    // go, as 5 is not above 5; the sixth leaves four, and 6 > 4 fills the filter again.
    if (++_unfiled > _nodesOf.size()) {
        Refile();
    }
}

/// With room for twice the objects that have nodes, so that it is filled again only after as many more have come or
/// gone.
void Tree::Refile() {
    _filed.Reset(2 * _nodesOf.size());
    for (const auto& [object, nodes] : _nodesOf) {
        _filed.Add(object);
    }
    _unfiled = 0;
}

NoxINavigateObject_var Tree::Navigate(NoxBaseUnknown& object) const {
    return _controller ? _controller->Navigate(object) : NoxQuery<NoxINavigateObject>(&object);
}

std::vector<NoxBaseUnknown_var> Tree::ReadChildren(NoxBaseUnknown& object) const {
    const NoxINavigateObject_var navigation = Navigate(object);
    std::vector<NoxBaseUnknown_var> children = navigation ? navigation->GetChildren() : decltype(children)();
    std::erase(children, nullptr);
    return children;
}

// Making nodes.

NoxGRNode& Tree::MakeNode(NoxBaseUnknown& object) {
    // The tree keeps the reference that comes with the new node, until Drop adopts it.
    auto* const node = new NoxGRNode(*this, object);
    node->_element->_component = node;
    node->_instance._reference = &object;

    NodesOfObject& nodes = _nodesOf[&object];
    if (nodes.count == 0) {
        FileObject(object);
    }
    node->_previousOfObject = std::exchange(nodes.last, node);
    (node->_previousOfObject ? node->_previousOfObject->_nextOfObject : nodes.first) = node;
    ++nodes.count;
    ++_nodeCount;
    nodes.version = ++_version;
    return *node;
}

/// Null when the child is a node that existed already.
NoxGRNode* Tree::AddChild(NoxGRNode& father, NoxBaseUnknown& object) {
    // The lookup spares the climb for an object without a node, which cannot lie above the father.
    // An object found above itself gets a separate node: sharing there would close a ring, whose
    // nodes would never run out of fathers and so never be dropped.
    const bool ownAncestor = FindNodesOf(&object) && DescendsFrom(father, object);
    if (NoxGRNode* const shared = ownAncestor ? nullptr : FindNodeToShare(object)) {
        if (shared->_element->_fathers.GetLast() != father._element) {
            Link(father, *shared);
        }
        return nullptr;
    }
    NoxGRNode& child = MakeNode(object);
    child._ownAncestor = ownAncestor;
    child._instance._father = &father._instance;
    Link(father, child);
    return &child;
}

NoxGRNode* Tree::FindNodeToShare(const NoxBaseUnknown& object) const {
    const NodesOfObject* const found = _controller && _controller->GetNoDuplicate() ? FindNodesOf(&object) : nullptr;
    NoxGRNode* node = found ? found->first : nullptr;
    // Roots are passed over, so a root never gains a father and can be dropped without looking for
    // one. Nodes with _ownAncestor are passed over because Open gives them no children.
    while (node && (node->_ownAncestor || node->_element->_fathers.IsEmpty())) {
        node = node->_nextOfObject;
    }
    return node;
}

void Tree::Link(NoxGRNode& father, NoxGRNode& child) {
    father._element->_children.push_back(child._element.get());
    father._childIndex.reset();
    child._element->_fathers.Add(*father._element);
    ++_version;
}

std::optional<int> Tree::Update(NoxGRNode& node) {
    const NoxBaseUnknown_var object = node.GetObject();
    if (!object) {
        return std::nullopt;
    }
    const NoxINavigateObject_var navigation = Navigate(*object);
    node._element->_lines = navigation ? navigation->GetIdentifiers() : std::vector<NoxUnicodeString>();
    node._hasChildren.reset();
    if (_graph && _graph->GetShowMode()) {
        node._shown = !IsHidden(*object);
    }

    std::optional<int> askedDepth;
    // UpdateElem may lead to another Update, for instance by adding a root. The outer node's slot
    // is therefore kept and put back on every way out, and TakeDepth serves the innermost node.
    std::optional<int>* const outer = std::exchange(_askedDepth, &askedDepth);
    const NoxScopeGuard restore([this, outer] { _askedDepth = outer; });
    // Called last, so that what the extension sets on the node is not overwritten by the lines and
    // look read above.
    NoxQuery<NoxINavigModify>(&node)->UpdateElem(node.GetInstance());
    return askedDepth;
}

bool Tree::TakeDepth(int levels) {
    if (_askedDepth) {
        *_askedDepth = levels;
    }
    return _askedDepth != nullptr;
}

/// Depth first, so that nodes are made in the order in which they are shown, but for brothers.
void Tree::Open(NoxGRNode& node, int levels) {
    std::vector<Opening> pending{{&node, levels}};
    while (!pending.empty()) {
        const auto [father, fatherLevels] = std::move(pending.back());
        pending.pop_back();
        // Tested when popped, since code run for earlier nodes may have opened or dropped this one
        // after it was pushed.
        if (fatherLevels == 0 || father->_expanded || father->_ownAncestor || !father->_tree) {
            continue;
        }
        const std::vector<NoxBaseUnknown_var> objects = ReadChildren(*father->GetObject());
        // ReadChildren runs the object's code, which may have dropped the father; it then stays
        // closed and the loop is skipped.
        father->_expanded = father->_tree != nullptr;
        const auto firstChild = static_cast<std::ptrdiff_t>(pending.size());
        // The father is tested before each child, because Update of the previous one may have
        // collapsed or dropped it.
        for (auto object = objects.begin(); object != objects.end() && father->_expanded; ++object) {
            if (const NoxHandle<NoxGRNode> child = AddChild(*father, *(*object)->GetImpl())) {
                // With 2 levels the node and its children are opened, and the grandchildren get 0
                // and are not pushed. A negative count is handed down unchanged, so it opens every
                // level until objects have no children or a node has _ownAncestor.
                const int below = Update(*child).value_or(fatherLevels < 0 ? fatherLevels : fatherLevels - 1);
                if (below != 0) {
                    pending.push_back({child, below});
                }
            }
        }
        // The stack gives back its last entry first, so the new ones are turned round for the
        // first child to be opened first.
        std::reverse(pending.begin() + firstChild, pending.end());
    }
    NotifyChange();
}

void Tree::Expand(NoxGRNode& node) {
    if (node._expanded || !_graph) {
        return;
    }
    const NoxGraphUpdateLock lock(*_graph);
    const int depth = _controller && _controller->GetFixedDepthMode() ? _controller->GetDepth() : 1;
    // With 0 levels Open would skip the node, and expanding it would do nothing.
    Open(node, depth == 0 ? 1 : depth);
}

void Tree::Refresh() {
    if (!_graph) {
        return;
    }
    // The objects may now decode their nodes otherwise.
    ++_version;
    const NoxGraphUpdateLock lock(*_graph);
    std::vector<NoxHandle<NoxGRNode>> nodes;
    for (const Root& root : _roots) {
        nodes.push_back(root.node);
    }
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        const NoxHandle<NoxGRNode> node = nodes[next];
        Update(*node);
        if (node->_expanded) {
            Reconcile(*node);
        }
        // Read after Reconcile, so that the nodes it has just made are queued too and get their
        // texts in their turn. A shared node is entered from its first father only.
        for (const NoxGraphNode* const child : node->_element->_children) {
            if (child->_fathers.GetFirst() == node->_element) {
                nodes.emplace_back(NoxGRNode::Of(*child));
            }
        }
    }
    NotifyChange();
}

/// Gives an expanded node the children that its object has now. Those that stay keep their nodes.
void Tree::Reconcile(NoxGRNode& node) {
    const std::vector<NoxBaseUnknown_var> objects = ReadChildren(*node.GetObject());
    const auto shows = [](const NoxGraphNode* child, const NoxBaseUnknown_var& object) {
        return NoxGRNode::Of(*child)->GetObject() == object->GetImpl();
    };
    if (!node._expanded || std::ranges::equal(node._element->_children, objects, shows)) {
        return;
    }
    std::unordered_map<const NoxBaseUnknown*, std::vector<NoxGraphNode*>> former;
    // This empties the list only; the children still name the node among their fathers. One that
    // stays is simply put back, and Unlink is left for the rest.
    const std::vector<NoxGraphNode*> children = TakeChildren(node);
    // Filled from the end, so that back() gives an object's first former node. With children a1,
    // b, a2 and objects a, a, c, the nodes a1 and a2 stay in order, c gets a new node and b is
    // unlinked.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        former[NoxGRNode::Of(**child)->GetObject()].push_back(*child);
    }
    for (const NoxBaseUnknown_var& object : objects) {
        const auto found = former.find(object->GetImpl());
        if (found != former.end() && !found->second.empty()) {
            node._element->_children.push_back(found->second.back());
            found->second.pop_back();
        } else if (found == former.end() || !_controller || !_controller->GetNoDuplicate()) {
            AddChild(node, *object->GetImpl());
        }
    }
    std::vector<NoxGRNode*> orphans;
    for (const auto& [object, gone] : former) {
        Unlink(node, gone, orphans);
    }
    Drop(std::move(orphans));
}

// Dropping nodes.

void Tree::Collapse(NoxGRNode& node) {
    if (std::exchange(node._expanded, false)) {
        node._hasChildren.reset();
        std::vector<NoxGRNode*> orphans;
        Unlink(node, TakeChildren(node), orphans);
        Drop(std::move(orphans));
    }
}

std::vector<NoxGraphNode*> Tree::TakeChildren(NoxGRNode& father) {
    father._childIndex.reset();
    ++_version;
    return std::exchange(father._element->_children, {});
}

void Tree::Unlink(NoxGRNode& father, const std::vector<NoxGraphNode*>& children, std::vector<NoxGRNode*>& orphans) {
    ++_version;
    for (NoxGraphNode* const element : children) {
        NoxGRNode* const child = NoxGRNode::Of(*element);
        element->_fathers.Remove(*father._element);
        // A child with another father stays, but its first father may have changed. Its instance
        // then follows the new one, and the version of its object tells of the change.
        if (element->_fathers.IsEmpty()) {
            orphans.push_back(child);
        } else if (NoxNavigInstance* const first = &NoxGRNode::Of(*element->_fathers.GetFirst())->_instance;
                   std::exchange(child->_instance._father, first) != first) {
            _nodesOf.at(child->GetObject()).version = _version;
        }
    }
}

/// The nodes have no father left. Nothing is released until the tree is whole again. When they are all that it has,
/// its indexes are emptied at once, not node by node.
void Tree::Drop(std::vector<NoxGRNode*> doomed, Dropping extent) {
    const bool everything = extent == Dropping::Everything;
    std::vector<NoxBaseUnknown_var> released;
    if (everything) {
        released.reserve(2 * static_cast<std::size_t>(_nodeCount));
    }
    while (!doomed.empty()) {
        NoxGRNode& node = *doomed.back();
        doomed.pop_back();
        // Children that lose their last father here join the doomed, so a branch of any depth goes
        // without recursion.
        Unlink(node, TakeChildren(node), doomed);
        if (everything) {
            node._mark = NoxNodeMark::None;
        } else {
            SetMark(node, NoxNodeMark::None);
            // Must come before the object is moved out below, since the node is looked up by it.
            Unindex(node);
        }
        node._tree = nullptr;
        node._expanded = false;
        node._element->_component = nullptr;
        node._instance._father = nullptr;
        // Held until the function returns, because releasing an object or a node can run code that
        // comes back to the tree.
        released.push_back(std::move(node._instance._reference));
        released.emplace_back(NoxAdopt(&node));
    }
    if (everything) {
        UnindexAll();
    }
    NotifyChange();
}

void Tree::UnindexAll() {
    // Noted before the sets are cleared. Drop has bypassed SetMark here, so one redraw stands for
    // all the marks that went.
    const bool marked = !_selected.empty() || !_preselected.empty();
    _nodesOf.clear();
    Refile();
    _selected.clear();
    _preselected.clear();
    _nodeCount = 0;
    ++_version;
    if (marked) {
        Redraw();
    }
}

void Tree::Unindex(NoxGRNode& node) {
    const auto found = _nodesOf.find(node.GetObject());
    NodesOfObject& nodes = found->second;
    (node._previousOfObject ? node._previousOfObject->_nextOfObject : nodes.first) = node._nextOfObject;
    (node._nextOfObject ? node._nextOfObject->_previousOfObject : nodes.last) = node._previousOfObject;
    // Written before the erase below, after which the reference is no longer valid.
    nodes.version = ++_version;
    if (--nodes.count == 0) {
        _nodesOf.erase(found);
        UnfileObject();
    }
    --_nodeCount;
}

// Marks.

void Tree::SetMark(NoxGRNode& node, NoxNodeMark mark) {
    if (std::exchange(node._mark, mark) == mark) {
        return;
    }
    // The sets hold plain pointers, so Drop takes a node out of them before letting it go. A node
    // with both bits stands in both sets.
    const auto file = [&](std::unordered_set<NoxGRNode*>& marked, NoxNodeMark bit) {
        if (NoxHasMark(mark, bit)) {
            marked.insert(&node);
        } else {
            marked.erase(&node);
        }
    };
    file(_selected, NoxNodeMark::Selected);
    file(_preselected, NoxNodeMark::Preselected);
    Redraw();
}

std::vector<NoxIGraphNode_var> Tree::GetMarkedNodes(NoxNodeMark bit) const {
    const std::unordered_set<NoxGRNode*>& marked = bit == NoxNodeMark::Selected ? _selected : _preselected;
    return {marked.begin(), marked.end()};
}

void Tree::Redraw() {
    if (_graph) {
        _graph->Redraw();
    }
}

void Tree::NotifyChange() {
    if (_graph) {
        _graph->OnNodesChanged();
    }
}

} // namespace nox
