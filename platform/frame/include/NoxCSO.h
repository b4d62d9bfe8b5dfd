#pragma once

#include "NoxNotification.h"
#include "NoxSO.h"

#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

/// A change of a selection, published on it under this class name. Its lists are in selection order, hold the very
/// pointers that the selection holds or held, and keep them alive. Both are empty when only the order has changed.
class NOX_API NoxCSOChangeNotification : public NoxNotification {
    NOX_CLASS(NoxCSOChangeNotification, NoxNotification);

    NoxCSOChangeNotification(std::vector<NoxBaseUnknown_var> added, std::vector<NoxBaseUnknown_var> removed)
        : _added(std::move(added)), _removed(std::move(removed)) {}

    std::span<const NoxBaseUnknown_var> GetAdded() const { return _added; }
    std::span<const NoxBaseUnknown_var> GetRemoved() const { return _removed; }

private:
    std::vector<NoxBaseUnknown_var> _added;
    std::vector<NoxBaseUnknown_var> _removed;
};

/// The objects of an editor that are selected, in the order in which they were picked. No two are equal.
///
/// Every call that changes it publishes one NoxCSOChangeNotification afterwards, however many paths it changes; a call
/// that changes nothing publishes none. A change made by a subscriber is published when all have heard the one before.
class NOX_API NoxCSO : public NoxSO {
    NOX_CLASS(NoxCSO, NoxSO);

    enum class AddMode {
        Toggle = 0,  ///< Each path leaves if it is selected, and joins if it is not.
        Replace = 1, ///< A path that stays keeps its old pointer, and is in neither list of the notification.
        Add = 2,
    };

    NoxCSO() = default;
    NoxCSO(const NoxCSO&) = delete;
    NoxCSO& operator=(const NoxCSO&) = delete;

    bool AddElement(NoxBaseUnknown* element) override;
    bool RemoveElement(NoxBaseUnknown* element) override;
    void Gather(const NoxSO& other) override { AddSO(other, AddMode::Add); }
    void Empty() override;
    bool RefusesDuplicates() const override { return true; }

    /// Equal paths in `set` count once. Only a replacement costs time for what is selected already.
    void AddSO(const NoxSO& set, AddMode mode);

    /// From 1, unlike operator[]; null out of range.
    NoxBaseUnknown* GetElement(int position) const { return position > 0 ? (*this)[position - 1] : nullptr; }

    /// The position, from 1, of an equal path; 0 when there is none.
    int Locate(const NoxBaseUnknown* element) const { return Elements().IndexOf(element) + 1; }

    /// Grows by one at each change, before that is published.
    std::uint64_t GetRevision() const { return _revision; }

private:
    NoxOrderedSet Distinguish(const NoxSO& set) const;
    void Replace(NoxOrderedSet wanted);
    void Announce(std::vector<NoxBaseUnknown_var> added, std::vector<NoxBaseUnknown_var> removed);

    std::deque<NoxHandle<NoxCSOChangeNotification>> _unpublished;
    std::uint64_t _revision = 0;
    bool _publishing = false;
};
