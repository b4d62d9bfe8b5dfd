#include "NoxPathElement.h"

#include "NoxGraphicElements.h"
#include "NoxOrderedSet.h"
#include "paths/Identity.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace nox {

/// One element and, through its father, all those above it. A node never changes, so any number of paths can share it.
struct PathNode {
    PathNode(NoxHandle<PathNode> above, NoxBaseUnknown& element)
        : father(std::move(above)), object(element.GetImpl()),
          hash(CombineHash(father ? father->hash : 0, HashIdentity(element))), size(father ? father->size + 1 : 1) {
        if (father) {
            const PathNode* const once = father->shortcut;
            const bool equalSpans = father->size - once->size == once->size - once->shortcut->size;
            shortcut = equalSpans ? once->shortcut : father.get();
        }
    }

    void AddRef() { ++count; }

    /// A loop, since a chain of destructors would be as deep as the path.
    void Release() {
        PathNode* node = this;
        while (node && --node->count == 0) {
            delete std::exchange(node, node->father.detach());
        }
    }

    NoxHandle<PathNode> father;
    /// An ancestor at a skew-binary distance: following these reaches any ancestor in a logarithmic number of steps.
    PathNode* shortcut = this;
    NoxBaseUnknown_var object;
    std::size_t hash;
    int size;
    int count = 1;
};

/// What goes with the copies of a path that came from a pick. They share it until one of them writes.
struct PathAnnex {
    struct Brother {
        NoxBaseUnknown_var element;
        NoxBaseUnknown_var brother;
    };

    std::optional<NoxHit> hit;
    std::vector<Brother> brothers;
    NoxPickMark pickMark = NoxPickMark::None;
    bool subElementFlag = false;
};

/// What belongs to one path and few paths have.
struct PathExtras {
    std::shared_ptr<PathAnnex> annex;
    std::vector<const NoxOrderedSet*> indexedIn;
};

} // namespace nox

namespace {

using nox::PathNode;

/// The node that ends the first `size` elements.
PathNode* Truncate(PathNode* node, int size) {
    if (size <= 0) {
        return nullptr;
    }
    while (node && node->size > size) {
        node = node->shortcut->size >= size ? node->shortcut : node->father.get();
    }
    return node;
}

bool HaveSameElements(const PathNode* left, const PathNode* right) {
    for (; left != right; left = left->father.get(), right = right->father.get()) {
        if (!left || !right || left->hash != right->hash || !nox::AreIdentical(*left->object, *right->object)) {
            return false;
        }
    }
    return true;
}

} // namespace

NoxPathElement::NoxPathElement() = default;

NoxPathElement::NoxPathElement(NoxBaseUnknown* top) {
    AddChildElement(top);
}

NoxPathElement::NoxPathElement(std::initializer_list<NoxBaseUnknown*> fromTop) {
    for (NoxBaseUnknown* const element : fromTop) {
        AddChildElement(element);
    }
}

NoxPathElement::NoxPathElement(const NoxPathElement& other) : NoxPathElement() {
    *this = other;
}

NoxPathElement& NoxPathElement::operator=(const NoxPathElement& other) {
    _cursor = -1;
    _position = -1;
    ShareAnnex(other);
    SetLeaf(other._leaf);
    return *this;
}

NoxPathElement::~NoxPathElement() = default;

NoxHandle<NoxPathElement> NoxPathElement::Clone() const {
    return NoxNew<NoxPathElement>(*this);
}

HRESULT NoxPathElement::QueryInterface(const IID& id, void** result) {
    const HRESULT own = NoxBaseUnknown::QueryInterface(id, result);
    return own == E_NOINTERFACE && _leaf ? _leaf->object->QueryInterface(id, result) : own;
}

void NoxPathElement::SetLeaf(NoxHandle<PathNode> leaf) {
    const std::size_t formerHash = Hash();
    std::swap(_leaf, leaf);
    if (_extras) {
        for (const NoxOrderedSet* const set : _extras->indexedIn) {
            set->Rekey(*this, formerHash);
        }
    }
}

void NoxPathElement::AddChildElement(NoxBaseUnknown* element) {
    if (element) {
        SetLeaf(NoxNew<PathNode>(_leaf, *element));
    }
}

void NoxPathElement::AddFatherElement(NoxBaseUnknown* element) {
    if (!element) {
        return;
    }
    auto leaf = NoxNew<PathNode>(nullptr, *element);
    for (NoxBaseUnknown* const below : *this) {
        leaf = NoxNew<PathNode>(leaf, *below);
    }
    SetLeaf(std::move(leaf));
    if (_cursor >= 0) {
        ++_cursor;
    }
}

void NoxPathElement::RemoveChildElement() {
    if (_leaf) {
        SetLeaf(_leaf->father);
        _cursor = std::min(_cursor, GetSize());
    }
}

int NoxPathElement::GetSize() const {
    return _leaf ? _leaf->size : 0;
}

NoxBaseUnknown* NoxPathElement::operator[](int index) const {
    return index >= 0 && index < GetSize() ? Truncate(_leaf.get(), index + 1)->object.get() : nullptr;
}

NoxBaseUnknown* NoxPathElement::GetLeaf() const {
    return _leaf ? _leaf->object.get() : nullptr;
}

int NoxPathElement::IndexOf(const NoxBaseUnknown* element) const {
    for (const PathNode* node = _leaf.get(); node && element; node = node->father.get()) {
        if (nox::AreIdentical(*node->object, *element)) {
            return node->size - 1;
        }
    }
    return -1;
}

bool NoxPathElement::StartsWith(const NoxPathElement& prefix) const {
    return HaveSameElements(Truncate(_leaf.get(), prefix.GetSize()), prefix._leaf.get());
}

bool NoxPathElement::IsChildPathOf(const NoxPathElement& father, const NoxBaseUnknown& element) const {
    return _leaf && _leaf->father == father._leaf && _leaf->object == element.GetImpl() && !GetAnnex() &&
           !father.GetAnnex();
}

NoxPathElement NoxPathElement::GetPrefix(int size) const {
    NoxPathElement prefix(*this);
    prefix.SetLeaf(Truncate(_leaf.get(), size));
    return prefix;
}

NoxBaseUnknown* NoxPathElement::NextChildElement() {
    _cursor = std::min(_cursor + 1, GetSize());
    return CurrentElement();
}

NoxBaseUnknown* NoxPathElement::NextFatherElement() {
    _cursor = std::max(_cursor - 1, -1);
    return CurrentElement();
}

template <class Key>
NoxBaseUnknown* NoxPathElement::FindDeepest(const Key& interface) const {
    for (const PathNode* node = _leaf.get(); node; node = node->father.get()) {
        if (NoxBaseUnknown* const adapter = node->object->FindAdapter(interface)) {
            _position = node->size - 1;
            return adapter;
        }
    }
    _position = -1;
    return nullptr;
}

NoxBaseUnknown_var NoxPathElement::FindElement(const IID& interface) const {
    return FindDeepest(interface);
}

NoxBaseUnknown_var NoxPathElement::SearchObject(std::string_view interfaceName) const {
    return FindDeepest(interfaceName);
}

NoxHandle<NoxPathElement> NoxPathElement::GetSubPath(const IID& interface) const {
    if (!FindDeepest(interface)) {
        return nullptr;
    }
    NoxHandle<NoxPathElement> sub = Clone();
    sub->SetLeaf(Truncate(_leaf.get(), _position + 1));
    return sub;
}

NoxHandle<NoxPathElement> NoxPathElement::GetSubPath(std::string_view interfaceName) const {
    if (!FindDeepest(interfaceName)) {
        return nullptr;
    }
    NoxHandle<NoxPathElement> sub = Clone();
    sub->SetLeaf(Truncate(_leaf.get(), _position + 1));
    return sub;
}

nox::PathExtras& NoxPathElement::EditExtras() {
    if (!_extras) {
        _extras = std::make_unique<nox::PathExtras>();
    }
    return *_extras;
}

void NoxPathElement::DropEmptyExtras() {
    if (_extras && !_extras->annex && _extras->indexedIn.empty()) {
        _extras.reset();
    }
}

const nox::PathAnnex* NoxPathElement::GetAnnex() const {
    return _extras ? _extras->annex.get() : nullptr;
}

void NoxPathElement::ShareAnnex(const NoxPathElement& other) {
    if (this == &other) {
        return;
    }
    if (other.GetAnnex()) {
        EditExtras().annex = other._extras->annex;
    } else if (_extras) {
        _extras->annex.reset();
        DropEmptyExtras();
    }
}

nox::PathAnnex& NoxPathElement::EditAnnex() {
    std::shared_ptr<nox::PathAnnex>& annex = EditExtras().annex;
    if (annex.use_count() != 1) {
        annex = annex ? std::make_shared<nox::PathAnnex>(*annex) : std::make_shared<nox::PathAnnex>();
    }
    return *annex;
}

bool NoxPathElement::IsIndexedIn(const NoxOrderedSet& set) const {
    return _extras && std::ranges::find(_extras->indexedIn, &set) != _extras->indexedIn.end();
}

/// A selected path is soon hashed by the selection, what is drawn as selected and a few passing sets, so room for
/// those is made at once rather than as they come.
void NoxPathElement::BeIndexedIn(const NoxOrderedSet& set) {
    constexpr std::size_t kUsualSets = 4;
    auto& sets = EditExtras().indexedIn;
    if (sets.capacity() == 0) {
        sets.reserve(kUsualSets);
    }
    sets.push_back(&set);
}

/// A set that holds the path several times stops following it once for each. The room stays, as a path that was
/// hashed once is often hashed again.
void NoxPathElement::StopBeingIndexedIn(const NoxOrderedSet& set) {
    auto& sets = _extras->indexedIn;
    *std::find(sets.rbegin(), sets.rend(), &set) = sets.back();
    sets.pop_back();
}

/// A path that the set holds several times is followed once for each: the first call moves them all.
void NoxPathElement::MoveIndexedIn(const NoxOrderedSet& from, const NoxOrderedSet& to) noexcept {
    std::ranges::replace(_extras->indexedIn, &from, &to);
}

const NoxHit* NoxPathElement::GetHit() const {
    const nox::PathAnnex* const annex = GetAnnex();
    return annex && annex->hit ? &*annex->hit : nullptr;
}

void NoxPathElement::SetHit(const NoxHit& hit) {
    EditAnnex().hit = hit;
}

void NoxPathElement::AddBrotherElement(NoxBaseUnknown& element, NoxBaseUnknown& brother) {
    EditAnnex().brothers.push_back({&element, brother.GetImpl()});
}

NoxPickMark NoxPathElement::GetPickMark() const {
    const nox::PathAnnex* const annex = GetAnnex();
    return annex ? annex->pickMark : NoxPickMark::None;
}

void NoxPathElement::SetPickMark(NoxPickMark mark) {
    if (mark != GetPickMark()) {
        EditAnnex().pickMark = mark;
    }
}

bool NoxPathElement::GetSubElementFlag() const {
    const nox::PathAnnex* const annex = GetAnnex();
    return annex && annex->subElementFlag;
}

void NoxPathElement::SetSubElementFlag(bool flag) {
    if (flag != GetSubElementFlag()) {
        EditAnnex().subElementFlag = flag;
    }
}

std::vector<NoxBaseUnknown*> NoxPathElement::BrotherList(const NoxBaseUnknown& element) const {
    std::vector<NoxBaseUnknown*> list;
    if (const nox::PathAnnex* const annex = GetAnnex()) {
        for (const auto& entry : annex->brothers) {
            if (nox::AreIdentical(*entry.element, element)) {
                list.push_back(entry.brother.get());
            }
        }
    }
    return list;
}

bool NoxPathElement::operator==(const NoxPathElement& other) const {
    return HaveSameElements(_leaf.get(), other._leaf.get());
}

std::size_t NoxPathElement::Hash() const {
    return _leaf ? _leaf->hash : 0;
}

namespace {

/// The places between the three reads of one path's prefetch: the pass's work on that many paths gives memory the time
/// to answer, and is too little for what came to be pushed out again.
constexpr std::size_t kPrefetchStep = 4;

} // namespace

/// Each read waits for no more than what the one before it asked for, some places earlier.
void NoxPathElement::PrefetchLeaves(std::span<const NoxBaseUnknown_var> elements, std::size_t index) {
    const auto pathAt = [&](std::size_t steps) {
        const std::size_t at = index + steps * kPrefetchStep;
        return at < elements.size() ? NoxCast<NoxPathElement>(elements[at].get()) : nullptr;
    };
    if (const std::size_t farthest = index + 3 * kPrefetchStep; farthest < elements.size()) {
        __builtin_prefetch(elements[farthest].get());
    }
    if (const NoxPathElement* const path = pathAt(2)) {
        __builtin_prefetch(path->_leaf.get());
    }
    if (const NoxPathElement* const path = pathAt(1); path && path->_leaf) {
        __builtin_prefetch(path->_leaf->object.get());
    }
}
