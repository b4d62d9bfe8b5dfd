#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nox {

/// Documents that were loaded by name and wait for their batch read, in the order of their loading. Adding, finding
/// and removing take constant time, however many documents wait.
template <class Document>
class PendingList {
public:
    /// Adding one that waits already changes nothing.
    void Add(Document* document) {
        if (document && _positions.try_emplace(document, _order.size()).second) {
            _order.push_back(document);
        }
    }

    void Remove(Document* document) {
        const auto found = _positions.find(document);
        if (found != _positions.end()) {
            _order[found->second] = nullptr;
            _positions.erase(found);
        }
    }

    bool IsEmpty() const { return _positions.empty(); }

    /// Those that wait, in order, and none any more.
    std::vector<Document*> Take() {
        std::vector<Document*> waiting;
        waiting.reserve(_positions.size());
        for (Document* const document : std::exchange(_order, {})) {
            if (document) {
                waiting.push_back(document);
            }
        }
        _positions.clear();
        return waiting;
    }

private:
    std::vector<Document*> _order; ///< Null where one has left.
    std::unordered_map<const Document*, std::size_t> _positions;
};

} // namespace nox
