/*
 * Refuses duplicates and tells subscribers of each change. A single change waits in `_unpublished`
 * until the end of the interaction, unless CloseAdditions runs earlier; the bulk calls, Gather and
 * Empty run it before they return.
 */
#include "NoxXSO.h"

#include "NoxCallbackManager.h"
#include "NoxInteraction.h"

template <class Change>
void NoxXSO::Record(NoxBaseUnknown_var element) {
    // Only a run of the same kind shares a notification, which keeps the order: adding A and B,
    // then removing A, queues {A, B} added and then {A} removed.
    if (_unpublished.empty() || !NoxCast<Change>(_unpublished.back().get())) {
        _unpublished.push_back(NoxNew<Change>());
    }
    _unpublished.back()->_elements.push_back(std::move(element));
    if (!std::exchange(_closingScheduled, true)) {
        NoxInteraction::AtEnd(NoxInteraction::Phase::Changes, *this, [this] {
            _closingScheduled = false;
            CloseAdditions();
        });
    }
}

bool NoxXSO::AddElement(NoxBaseUnknown* element) {
    const bool added = Elements().AppendUnique(element);
    if (added) {
        Record<NoxAddElements>(element);
    }
    return added;
}

bool NoxXSO::RemoveElement(NoxBaseUnknown* element) {
    NoxBaseUnknown_var removed = Elements().Remove(element);
    if (!removed) {
        return false;
    }
    Record<NoxRemoveElements>(std::move(removed));
    return true;
}

void NoxXSO::CloseAdditions() {
    // A change made by a subscriber waits its turn, or the later subscribers would hear the two in the wrong order.
    if (std::exchange(_publishing, true)) {
        return;
    }
    // Clears the flag even if a subscriber throws. The captured handle holds this object until
    // then, since a subscriber may drop the last other reference.
    const auto endPublishing = [self = NoxHandle(this)](bool* publishing) { *publishing = false; };
    const std::unique_ptr<bool, decltype(endPublishing)> scope(&_publishing, endPublishing);
    while (!_unpublished.empty()) {
        // Taken off the queue before publishing, so that what a subscriber changes goes into a
        // later notification and not the one being delivered.
        const NoxHandle<NoxCsoNotification> change = std::move(_unpublished.front());
        _unpublished.pop_front();
        NoxPublish(*this, GetConnexion(), change.get());
    }
}

void NoxXSO::AddElements(std::span<NoxBaseUnknown* const> elements) {
    for (NoxBaseUnknown* const element : elements) {
        AddElement(element);
    }
    CloseAdditions();
}

void NoxXSO::RemoveElements(std::span<NoxBaseUnknown* const> elements) {
    for (NoxBaseUnknown* const element : elements) {
        RemoveElement(element);
    }
    CloseAdditions();
}

void NoxXSO::Gather(const NoxSO& other) {
    // With nothing here and no duplicates there, the search for each element can be skipped.
    if (IsEmpty() && other.RefusesDuplicates() && &other != this) {
        for (NoxBaseUnknown* const element : other) {
            Elements().Append(element);
            Record<NoxAddElements>(element);
        }
    } else {
        NoxSO::Gather(other);
    }
    CloseAdditions();
}

void NoxXSO::Empty() {
    if (!IsEmpty()) {
        _unpublished.emplace_back(NoxNew<NoxEmptyElements>(Elements().Clear()));
    }
    CloseAdditions();
}
