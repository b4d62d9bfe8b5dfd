/*
 * Keeps the fathers of a node in the order added while letting any of them leave cheaply. A
 * removal only empties its place, so the places noted in the index stay right; Get closes the gaps
 * and then indexes anew.
 */
#include "NoxGraphNode.h"

#include <algorithm>

std::span<NoxGraphNode* const> NoxGraphNode::Fathers::Get() {
    // Fathers A, B, C without B are A, null, C with a count of 2; the sizes differ, so the list
    // becomes A, C.
    if (_list.size() != _count) {
        std::erase(_list, nullptr);
        _first = 0;
        if (_places) {
            Index();
        }
    }
    return _list;
}

NoxGraphNode* NoxGraphNode::Fathers::GetFirst() {
    while (_first < _list.size() && !_list[_first]) {
        ++_first;
    }
    return _first < _list.size() ? _list[_first] : nullptr;
}

void NoxGraphNode::Fathers::Add(NoxGraphNode& father) {
    _list.push_back(&father);
    ++_count;
    if (_places) {
        _places->emplace(&father, _list.size() - 1);
    } else if (_list.size() >= kIndexedFrom) {
        _places = std::make_unique<decltype(_places)::element_type>();
        Index();
    }
}

// Takes out every entry of that father, should it have been added more than once.
void NoxGraphNode::Fathers::Remove(const NoxGraphNode& father) {
    const auto takeOut = [this](std::size_t place) {
        _list[place] = nullptr;
        --_count;
    };
    if (_places) {
        const auto [first, last] = _places->equal_range(&father);
        std::for_each(first, last, [&](const auto& entry) { takeOut(entry.second); });
        _places->erase(first, last);
    } else {
        for (std::size_t place = _first; place < _list.size(); ++place) {
            if (_list[place] == &father) {
                takeOut(place);
            }
        }
    }
    // Empty places at the end go at once; no index entry points to them.
    while (!_list.empty() && !_list.back()) {
        _list.pop_back();
    }
    _first = std::min(_first, _list.size());
}

void NoxGraphNode::Fathers::Index() {
    _places->clear();
    for (std::size_t place = 0; place < _list.size(); ++place) {
        if (_list[place]) {
            _places->emplace(_list[place], place);
        }
    }
}
