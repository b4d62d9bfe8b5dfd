#include "NoxCSO.h"

#include "NoxCallbackManager.h"
#include "NoxScopeGuard.h"

#include <algorithm>

bool NoxCSO::AddElement(NoxBaseUnknown* element) {
    if (!Elements().AppendUnique(element)) {
        return false;
    }
    Announce({element}, {});
    return true;
}

bool NoxCSO::RemoveElement(NoxBaseUnknown* element) {
    NoxBaseUnknown_var removed = Elements().Remove(element);
    if (!removed) {
        return false;
    }
    Announce({}, {std::move(removed)});
    return true;
}

void NoxCSO::Empty() {
    if (!IsEmpty()) {
        Announce({}, Elements().Clear());
    }
}

void NoxCSO::AddSO(const NoxSO& set, AddMode mode) {
    NoxOrderedSet distinct = Distinguish(set);
    // Whatever the mode, what is added to nothing replaces it.
    if (mode == AddMode::Replace || IsEmpty()) {
        Replace(std::move(distinct));
        return;
    }
    std::vector<NoxBaseUnknown_var> added;
    std::vector<NoxBaseUnknown_var> removed;
    for (NoxBaseUnknown_var& element : distinct.Clear()) {
        if (Elements().AppendUnique(element.get())) {
            added.push_back(std::move(element));
        } else if (mode == AddMode::Toggle) {
            removed.push_back(Elements().Remove(element.get()));
        }
    }
    if (!added.empty() || !removed.empty()) {
        Announce(std::move(added), std::move(removed));
    }
}

/// A copy, since `set` may be this one. A path that stays goes in by the pointer that it has here. The members of a
/// set that refuses duplicates go in as they are when nothing is held here.
NoxOrderedSet NoxCSO::Distinguish(const NoxSO& set) const {
    if (IsEmpty() && set.RefusesDuplicates()) {
        NoxOrderedSet members;
        std::ranges::for_each(set, [&](NoxBaseUnknown* element) { members.Append(element); });
        return members;
    }
    NoxOrderedSet distinct;
    for (NoxBaseUnknown* const element : set) {
        NoxBaseUnknown* const held = Elements().Find(element);
        distinct.AppendUnique(held ? held : element);
    }
    return distinct;
}

/// Adds what is not held, and lets go of what is not wanted. The wanted set becomes the selection with its hash.
void NoxCSO::Replace(NoxOrderedSet wanted) {
    if (std::ranges::equal(wanted, Elements())) {
        return;
    }
    std::vector<NoxBaseUnknown_var> added;
    for (NoxBaseUnknown* const element : wanted) {
        if (!Elements().Contains(element)) {
            added.emplace_back(element);
        }
    }
    std::vector<NoxBaseUnknown_var> removed = Elements().Clear();
    std::erase_if(removed, [&](const NoxBaseUnknown_var& element) { return wanted.Contains(element.get()); });
    Elements() = std::move(wanted);
    Announce(std::move(added), std::move(removed));
}

void NoxCSO::Announce(std::vector<NoxBaseUnknown_var> added, std::vector<NoxBaseUnknown_var> removed) {
    ++_revision;
    _unpublished.push_back(NoxNew<NoxCSOChangeNotification>(std::move(added), std::move(removed)));
    if (std::exchange(_publishing, true)) {
        return;
    }
    const NoxScopeGuard done([self = NoxHandle(this)] { self->_publishing = false; });
    while (!_unpublished.empty()) {
        const NoxHandle<NoxCSOChangeNotification> change = std::move(_unpublished.front());
        _unpublished.pop_front();
        NoxPublish(*this, *change);
    }
}
