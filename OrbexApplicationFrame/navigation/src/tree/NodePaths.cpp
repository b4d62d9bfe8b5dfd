/*
 * Turns a navigation instance into the path of objects from the root down to it. The references
 * are collected first, by climbing the fathers; Decode then goes through them from the leaf up and
 * lets an object that answers NoxINavigateObjectModify put other objects in its place. While it is
 * asked, such an object can read the path built so far below it from the pool. DecodeAncestry
 * gives the objects leaf first, and builds a path only if one of them has that interface.
 */
#include "NodePaths.h"

#include "NoxNavigateInterfaces.h"
#include "NoxNodeExtension.h"
#include "NoxPoolPathElement.h"

#include <algorithm>
#include <utility>
#include <vector>

NoxPathElement* NoxPoolPathElement::_pool_path_element = nullptr;

NoxPathElement NoxPoolPathElement::GetPathElement() {
    return _pool_path_element ? *_pool_path_element : NoxPathElement();
}

NoxHandle<NoxPathElement> NoxNavigObjModify::DecodeReceivedCommand(unsigned char& flag) {
    flag = 0;
    return nullptr;
}

namespace nox::navigation {
namespace {

/// A path that grows towards its top, which a NoxPathElement does only in linear time.
class Ascent {
public:
    void AddFather(NoxBaseUnknown* object) { _fromLeaf.emplace_back(object); }

    // Goes from the leaf up, so that the leaf of `path` becomes the father of what is already
    // held.
    void AddFathers(const NoxPathElement& path) {
        for (auto object = path.rbegin(); object != path.rend(); ++object) {
            AddFather(*object);
            for (NoxBaseUnknown* const brother : path.BrotherList(**object)) {
                _brothers.emplace_back(*object, brother);
            }
        }
    }

    NoxHandle<NoxPathElement> ToPath() const {
        NoxHandle<NoxPathElement> path = NoxNew<NoxPathElement>();
        for (auto object = _fromLeaf.rbegin(); object != _fromLeaf.rend(); ++object) {
            path->AddChildElement(object->get());
        }
        // Brothers are attached last, once the objects they belong to are in the path.
        for (const auto& [object, brother] : _brothers) {
            path->AddBrotherElement(*object, *brother);
        }
        return path;
    }

private:
    std::vector<NoxBaseUnknown_var> _fromLeaf;
    std::vector<std::pair<NoxBaseUnknown_var, NoxBaseUnknown_var>> _brothers;
};

/// Read before any object is called, since that may change the tree. Instances form no loop, even where objects do.
std::vector<NoxBaseUnknown_var> GetReferences(const NoxNavigInstance& from) {
    std::vector<NoxBaseUnknown_var> objects;
    for (const NoxNavigInstance* instance = &from; instance; instance = instance->GetFather()) {
        objects.emplace_back(instance->GetReference());
    }
    return objects;
}

// For the references D, C, B, A, where C gives the path X/Y, the result is A/B/X/Y/D. If C also
// sets `goOn` to 0, its replacement still counts but B and A are left out, which gives X/Y/D. A
// null replacement drops C alone.
NoxHandle<NoxPathElement> Decode(const std::vector<NoxBaseUnknown_var>& references, int& goOn) {
    goOn = 1;
    Ascent ascent;
    for (const NoxBaseUnknown_var& object : references) {
        const auto modifier = NoxQuery<NoxINavigateObjectModify>(object);
        if (!modifier) {
            ascent.AddFather(object.get());
            continue;
        }
        const NoxHandle<NoxPathElement> below = ascent.ToPath();
        // `below` is declared first, so it outlives the scope that is given its path.
        const NoxPoolPathElement::Scope pool(*below);
        if (const NoxHandle<NoxPathElement> replacement = modifier->GetModifiedPath(goOn)) {
            ascent.AddFathers(*replacement);
        }
        if (goOn == 0) {
            break;
        }
    }
    return ascent.ToPath();
}

} // namespace

NoxHandle<NoxPathElement> DecodeInstance(NoxNavigInstance& instance, int& goOn) {
    return Decode(GetReferences(instance), goOn);
}

std::vector<NoxBaseUnknown_var> DecodeAncestry(NoxNavigInstance& instance) {
    std::vector<NoxBaseUnknown_var> references = GetReferences(instance);
    if (std::ranges::any_of(references, [](const NoxBaseUnknown_var& object) {
            return NoxQuery<NoxINavigateObjectModify>(object) != nullptr;
        })) {
        int goOn = 1;
        const NoxHandle<NoxPathElement> path = Decode(references, goOn);
        return {path->rbegin(), path->rend()};
    }
    // As a path would hold them.
    std::erase(references, nullptr);
    // Occurrences compares these objects with those of a path by address, so both branches must
    // give the same pointers. The nulls have to be gone first, as each entry is dereferenced.
    for (NoxBaseUnknown_var& object : references) {
        object = object->GetImpl();
    }
    return references;
}

} // namespace nox::navigation
