/*
 * Joins a drawn graph element to the object it stands for, and passes changes of mark, look and
 * expansion on to the tree that owns the node. Once the tree pointer is null, those requests no
 * longer reach a tree, and reading the instance gives null. The default node behaviour at the end
 * finds its node through GetImpl and does nothing without one.
 */
#include "NoxGRNode.h"

#include "NoxNavigController.h"
#include "NoxPathElement.h"
#include "NoxRscCatalog.h"
#include "Tree.h"

#include <string>

namespace {

std::vector<NoxIGraphNode_var> ToComponents(std::span<NoxGraphNode* const> elements) {
    std::vector<NoxIGraphNode_var> components;
    components.reserve(elements.size());
    for (const NoxGraphNode* const element : elements) {
        components.emplace_back(NoxGRNode::Of(*element));
    }
    return components;
}

} // namespace

NoxGRNode::NoxGRNode(nox::Tree& tree, NoxBaseUnknown& object) : _tree(&tree) {
    // The late type is made from the object's own type: an object whose IsA is "Part" gets
    // "Part_node", the name to which an extension is bound.
    SetLateType(std::string(object.IsA()) + "_node");
}

void NoxGRNode::SetMark(NoxNodeMark mark) {
    if (_tree) {
        _tree->SetMark(*this, mark);
    }
}

std::vector<NoxIGraphNode_var> NoxGRNode::GetFathers() const {
    return ToComponents(_element->GetFathers());
}

std::vector<NoxIGraphNode_var> NoxGRNode::GetChildren() const {
    return ToComponents(_element->GetChildren());
}

// The index is built at the first search, so later ones are hash lookups. If an object occurs
// twice among the children, try_emplace keeps the first. The keys are compared with GetImpl, so
// any interface of the object will do.
NoxIGraphNode_var NoxGRNode::FindChild(const NoxBaseUnknown& object) const {
    if (!_childIndex) {
        _childIndex = std::make_unique<ChildIndex>();
        for (const NoxGraphNode* const element : _element->GetChildren()) {
            NoxGRNode* const child = Of(*element);
            _childIndex->try_emplace(child->GetObject(), child);
        }
    }
    const auto found = _childIndex->find(object.GetImpl());
    return found == _childIndex->end() ? nullptr : found->second;
}

void NoxGRNode::SetIcon(const NoxString& name) {
    // A name that the catalog cannot build leaves the node without an icon.
    _icon = NoxRscCatalog::BuildResource(kIconCatalog, name.View()) ? name : NoxString();
    if (_tree) {
        _tree->Redraw();
    }
}

void NoxGRNode::SetShowLook(bool shown) {
    _shown = shown;
    if (_tree) {
        _tree->Redraw();
    }
}

void NoxGRNode::Expand() {
    if (_tree) {
        _tree->Expand(*this);
    }
}

void NoxGRNode::Collapse() {
    if (_tree) {
        _tree->Collapse(*this);
    }
}

const NoxINavigContainer* NoxGRNode::GetContainer() const {
    return _tree;
}

bool NoxGRNode::CanOpen() {
    // An expanded node has its children as elements already. The other two cases must not ask the
    // object, so they go by the elements too.
    if (_expanded || _ownAncestor || !_tree) {
        return !_element->GetChildren().empty();
    }
    if (!_hasChildren) {
        _hasChildren = !_tree->ReadChildren(*GetObject()).empty();
    }
    return *_hasChildren;
}

NoxNavigInstance* NoxNodeExtension::GetAssociatedInstance() {
    NoxGRNode* const node = NoxCast<NoxGRNode>(GetImpl());
    return node ? node->GetInstance() : nullptr;
}

void NoxNodeExtension::ProcessAfterExpand() {
    if (NoxGRNode* const node = NoxCast<NoxGRNode>(GetImpl())) {
        node->IsExpanded() ? node->Collapse() : node->Expand();
    }
}

bool NoxNodeExtension::IsSelected() {
    NoxGRNode* const node = NoxCast<NoxGRNode>(GetImpl());
    if (!node || !node->GetTree()) {
        return false;
    }
    if (NoxHasMark(node->GetMark(), NoxNodeMark::Selected)) {
        return true;
    }
    const NoxNavigController* const controller = node->GetTree()->GetController();
    if (!controller || !controller->GetHSO()) {
        return false;
    }
    std::vector<NoxBaseUnknown*> fromLeaf;
    // The walk goes on past the root of a sub-tree, through instances that have no node, so the
    // path is complete. For C under B under A it collects C, B, A, and the loop below adds A, B,
    // C.
    for (const NoxNavigInstance* instance = node->GetInstance(); instance; instance = instance->GetFather()) {
        fromLeaf.push_back(instance->GetReference());
    }
    NoxPathElement path;
    for (auto object = fromLeaf.rbegin(); object != fromLeaf.rend(); ++object) {
        path.AddChildElement(*object);
    }
    return controller->GetHSO()->IsMember(&path);
}
