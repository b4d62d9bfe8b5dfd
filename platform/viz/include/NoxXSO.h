#pragma once

#include "NoxNotification.h"
#include "NoxSO.h"

#include <cstddef>
#include <deque>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

/// A change of a NoxXSO. Its elements are the very pointers that the set holds or held, and it keeps them alive.
class NOX_API NoxCsoNotification : public NoxNotification {
    NOX_CLASS(NoxCsoNotification, NoxNotification);

    explicit NoxCsoNotification(std::vector<NoxBaseUnknown_var> elements = {}) : _elements(std::move(elements)) {}

    std::span<const NoxBaseUnknown_var> GetElements() const { return _elements; }

    /// All subscribers share this cursor, so each must reset it. The end gives null.
    void InitElementList() { _cursor = 0; }
    NoxBaseUnknown* NextElement() { return _cursor < _elements.size() ? _elements[_cursor++].get() : nullptr; }

private:
    friend class NoxXSO;

    std::vector<NoxBaseUnknown_var> _elements;
    std::size_t _cursor = 0;
};

NOX_NOTIFICATION(NoxAddElements, NoxCsoNotification);
NOX_NOTIFICATION(NoxRemoveElements, NoxCsoNotification);
NOX_NOTIFICATION(NoxEmptyElements, NoxCsoNotification);

/// A set without duplicates that publishes its changes under GetConnexion, after they are made and in their order.
///
/// Single additions and removals are gathered until CloseAdditions, a bulk change or the end of the interaction. Each
/// run of one kind is then one notification. A call that changes nothing publishes nothing.
class NOX_API NoxXSO : public NoxSO {
    NOX_CLASS(NoxXSO, NoxSO);

    NoxXSO() = default;
    NoxXSO(const NoxXSO&) = delete;
    NoxXSO& operator=(const NoxXSO&) = delete;

    static constexpr std::string_view GetConnexion() { return "NoxXSOCHANGEDEvt"; }

    bool AddElement(NoxBaseUnknown* element) override;
    bool RemoveElement(NoxBaseUnknown* element) override;

    /// Publishes what has been gathered.
    void CloseAdditions();

    /// These publish before they return.
    void AddElements(std::span<NoxBaseUnknown* const> elements);
    void RemoveElements(std::span<NoxBaseUnknown* const> elements);
    /// Into an empty set, the members of one that refuses duplicates go in without a lookup.
    void Gather(const NoxSO& other) override;
    void Empty() override;
    bool RefusesDuplicates() const override { return true; }

private:
    template <class Change>
    void Record(NoxBaseUnknown_var element);

    std::deque<NoxHandle<NoxCsoNotification>> _unpublished;
    bool _publishing = false;
    bool _closingScheduled = false;
};

/// What is drawn as selected.
class NOX_API NoxHSO : public NoxXSO {
    NOX_CLASS(NoxHSO, NoxXSO);
};

/// What is drawn as preselected: the objects under the mouse.
class NOX_API NoxPSO : public NoxXSO {
    NOX_CLASS(NoxPSO, NoxXSO);
};
