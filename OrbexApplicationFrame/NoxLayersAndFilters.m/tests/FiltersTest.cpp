/*
 * Checks a single filter without dialog or store: how its contents text, its decoded criterion and
 * its list of visible layers follow one another when any of them is changed. The last test adds
 * the link to the global layer list, where removing a layer also affects the filters. Filters made
 * through the fixture are held in its list and released after the test.
 */
#include "FrameTest.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxLayersFilter.h"

#include <algorithm>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FiltersTest : public FrameTest {
protected:
    void TearDown() override {
        std::ranges::for_each(_list, [](NoxLayersFilter* filter) { filter->Release(); });
        FrameTest::TearDown();
    }
    // The constructor enters the filter into the list, which is why the bare new is not lost and a
    // reference is enough for the caller.
    NoxLayersFilter& Make(const NoxUnicodeString& contents, int mode = NoxLayersFilter::kKeep) {
        return *new NoxLayersFilter(&_list, {}, contents, mode, 0);
    }
    static std::vector<int> Visible(NoxLayersFilter& filter) {
        NoxRawCollint layers;
        filter.GetVisibleLayerList(&layers);
        return {layers.begin(), layers.end()};
    }

    NoxListPtrNoxLayersFilter _list;
};

TEST_F(FiltersTest, ContentsThatAreNoLayerQueryAreKeptOrFallBackToAllVisible) {
    struct Case {
        const char* text;
        int mode;
        HRESULT result;
        const char* contents;
        bool criterion;
    };
    // Keeping accepts any text and succeeds, but text that is no query gives no criterion.
    // Decoding the same kind of text fails and leaves "*", so the filter then shows everything.
    const Case cases[] = {
        {"", NoxLayersFilter::kKeep, S_OK, "", false},
        {"", NoxLayersFilter::kDecode, E_FAIL, "*", false},
        {"col='(66,118,170)'", NoxLayersFilter::kDecode, E_FAIL, "*", false},
        {"no query at all", NoxLayersFilter::kKeep, S_OK, "no query at all", false},
        {"layer=1 + layer=5", NoxLayersFilter::kDecode, S_OK, "layer=1 + layer=5", true},
    };
    for (const Case& tested : cases) {
        NoxLayersFilter& filter = Make("layer=9");
        EXPECT_EQ(filter.SetContents(tested.text, tested.mode, 0), tested.result) << tested.text;
        EXPECT_EQ(filter.GetContents(0), tested.contents) << tested.text;
        // New contents never keep the old criterion.
        EXPECT_EQ(filter.GetCriteria() != nullptr, tested.criterion) << tested.text;
    }
}

TEST_F(FiltersTest, TheVisibleLayersFollowTheContentsAndKeepTheOrderTheyWereGiven) {
    NoxLayersFilter& filter = Make("layer>=998");
    // The range is open upwards and ends at the highest layer, 1000, which gives three layers.
    EXPECT_THAT(Visible(filter), ElementsAre(998, 999, 1000));

    const NoxRawCollint given{3, 1};
    // The contents are rewritten from the list in the given order: 3 and 1 become two terms joined
    // by "+", not sorted.
    filter.SetVisibleLayerList(&given, 0);
    EXPECT_EQ(filter.GetContents(0), "layer = 3 + \nlayer = 1");
    EXPECT_THAT(Visible(filter), ElementsAre(3, 1));
    EXPECT_EQ(filter.MatchesLayer(1), S_OK);
    EXPECT_EQ(filter.MatchesLayer(2), E_FAIL);

    // S_FALSE means the layer was already there, E_FAIL that the number is not valid. A layer that
    // is really added goes to the end, after 3 and 1.
    EXPECT_EQ(filter.AddLayer(3, 1), S_FALSE);
    EXPECT_EQ(filter.AddLayer(1, 1), S_FALSE);
    EXPECT_EQ(filter.AddLayer(-1, 1), E_FAIL);
    EXPECT_EQ(filter.AddLayer(7, 1), S_OK);
    EXPECT_THAT(Visible(filter), ElementsAre(3, 1, 7));
    EXPECT_EQ(filter.MatchesLayer(7), S_OK);

    // An empty list is written as a single blank, which matches no layer, and not as "*", which
    // would show all of them.
    const NoxRawCollint none;
    filter.SetVisibleLayerList(&none, 0);
    EXPECT_EQ(filter.GetContents(0), " ");
    EXPECT_THAT(Visible(filter), IsEmpty());
    EXPECT_EQ(filter.MatchesLayer(3), E_FAIL);
}

TEST_F(FiltersTest, AFilterOfEveryLayerDecodesAndAnswers) {
    NoxRawCollint every;
    // Layers 0 to 1000 make 1001 terms, so this tries the decoder on a very long query.
    for (int layer = 0; layer <= static_cast<int>(NoxLayerNumber::GetMaxLayerNumber()); ++layer) {
        every.Append(layer);
    }
    NoxLayersFilter& filter = Make({});
    filter.SetVisibleLayerList(&every, 0);
    filter.SetContentsFromList();

    EXPECT_NE(filter.GetCriteria(), nullptr);
    EXPECT_EQ(filter.MatchesLayer(1000), S_OK);
    EXPECT_EQ(Visible(filter).size(), 1001U);
}

TEST_F(FiltersTest, ARemovedLayerLeavesTheFiltersButAReloadLeavesThemAlone) {
    NoxLayersFilter* const global = new NoxLayersFilter(1);
    global->SetContents("layer=4 + layer=6", NoxLayersFilter::kDecode, 0);
    NoxLayer::SetCurrentLayer(4, 0);
    NoxLayer::SetCurrentLayer(6, 0);
    ASSERT_THAT(Visible(*global), ElementsAre(4, 6));

    // Clearing the whole list is what a reload does, so the filters must keep their layers.
    NoxLayer::RemoveAll();
    EXPECT_THAT(Visible(*global), ElementsAre(4, 6));

    // Brings layer 6 back into the global list after the clearing, so that the lookup in the next
    // line can find it.
    NoxLayer::SetCurrentLayer(6, 0);
    NoxLayer::Remove(NoxLayer::GetLayerFromGlobalList(6), 1);
    EXPECT_THAT(Visible(*global), ElementsAre(4));
    // The removal changes the visible layers but not the text, which still names layer 6.
    EXPECT_EQ(global->GetContents(0), "layer=4 + layer=6");
}

} // namespace
