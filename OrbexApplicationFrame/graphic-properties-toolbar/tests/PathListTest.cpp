#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxPathElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

/// The toolbar's path lists against a plain vector that does what they promise the slow way.
class PathListTest : public testing::TestWithParam<bool> {
protected:
    using PathList = NoxGraphicPropertiesToolbarManager::PathList;
    using Paths = std::vector<const NoxPathElement*>;

    static constexpr int kPool = 24;
    static constexpr int kSteps = 3000;
    static constexpr int kMostRemovedAtOnce = 8;

    PathListTest() {
        for (int n = 0; n < kPool; ++n) {
            _pool.push_back(NoxNew<NoxPathElement>());
        }
    }

    NoxPathElement* Any() { return _pool[std::uniform_int_distribution<int>(0, kPool - 1)(_random)].get(); }

    void Append(NoxPathElement* path) {
        _list.Append(path);
        if (!GetParam() || std::ranges::find(_model, path) == _model.end()) {
            _model.push_back(path);
        }
    }

    /// The last occurrence of each, searched from the end.
    void RemoveAll(const std::unordered_set<const NoxPathElement*>& paths) {
        _list.RemoveAll(paths);
        for (const NoxPathElement* const path : paths) {
            if (const auto last = std::ranges::find(_model.rbegin(), _model.rend(), path); last != _model.rend()) {
                _model.erase(std::next(last).base());
            }
        }
    }

    std::unordered_set<const NoxPathElement*> Several() {
        std::unordered_set<const NoxPathElement*> paths;
        for (int n = std::uniform_int_distribution<int>(2, kMostRemovedAtOnce)(_random); n > 0; --n) {
            paths.insert(Any());
        }
        return paths;
    }

    void ExpectSamePaths() {
        Paths held;
        for (const NoxHandle<NoxPathElement>& path : _list.Paths()) {
            held.push_back(path.get());
        }
        ASSERT_EQ(held, _model);
        NoxGraphicPathList appended{_pool.front()};
        _list.AppendTo(appended);
        ASSERT_EQ(appended.size(), _model.size() + 1);
        if (GetParam()) {
            for (const NoxHandle<NoxPathElement>& path : _pool) {
                ASSERT_EQ(_list.Contains(path.get()), std::ranges::find(_model, path.get()) != _model.end());
            }
        }
    }

    std::vector<NoxHandle<NoxPathElement>> _pool;
    std::mt19937 _random{28};
    PathList _list{GetParam()};
    Paths _model;
};

// Removals one at a time leave holes between reads, several at once may take the scan of a list that has no index
// yet, and a few appends more than removals keep the list long enough for both to matter. Duplicates are frequent,
// so that taking the wrong occurrence shows in the order.
TEST_P(PathListTest, GivesWhatAPlainListGivesUnderAppendsAndRemovals) {
    std::uniform_int_distribution<int> choice(0, 99);
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int roll = choice(_random);
        if (roll < 50) {
            Append(Any());
        } else if (roll < 80) {
            RemoveAll({Any()});
        } else if (roll < 95) {
            RemoveAll(Several());
        } else if (roll < 96) {
            _list.Clear();
            _model.clear();
        }
        ASSERT_EQ(_list.Size(), _model.size());
        // Reading closes the holes: read now and then only, so that removals meet holes and the closing of a share.
        if (choice(_random) < 10) {
            ExpectSamePaths();
        }
    }
    ExpectSamePaths();
}

INSTANTIATE_TEST_SUITE_P(, PathListTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Indexed" : "Unindexed"; });
