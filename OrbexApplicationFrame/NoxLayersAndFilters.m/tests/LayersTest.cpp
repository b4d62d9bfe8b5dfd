/*
 * Checks the layer class by itself, first on a private list and then on the global list with its
 * current layer. A layer built for a list inserts itself in number order and is checked against
 * its neighbours for a unique name and number; one built without a list has to be appended by
 * hand. The tests of the current layer use static calls, so they work on state shared by the whole
 * process. The last test follows the same changes through the trace output.
 */
#include "FrameTest.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxLayersFilter.h"
#include "NoxLayersTraces.h"
#include "NoxScopeGuard.h"

#include <algorithm>
#include <vector>

namespace {

using testing::ElementsAre;

class LayersTest : public FrameTest {
protected:
    void TearDown() override {
        // The list holds plain pointers, so the layers a test put into it are released here,
        // before the base class tears down.
        std::ranges::for_each(_list, [](NoxLayer* layer) { layer->Release(); });
        FrameTest::TearDown();
    }

    static std::vector<int> NumbersOf(const NoxListPtrNoxLayer& list) {
        std::vector<int> numbers;
        for (const NoxLayer* const layer : list) {
            numbers.push_back(layer->GetNumber());
        }
        return numbers;
    }

    NoxListPtrNoxLayer _list;
};

TEST_F(LayersTest, ALayerForAListTakesTheFirstFreeNumberAndAnUnusedAutomaticName) {
    new NoxLayer(&_list, 5, "Layer 5", {});
    new NoxLayer(&_list, 2, "Layer 5 (1)", {});
    // A number of -1 asks for the first free one. With 2 and 5 taken that is 1, and the empty name
    // becomes "Layer 1".
    NoxLayer* const free = new NoxLayer(&_list, -1, {}, {});

    EXPECT_EQ(free->GetNumber(), 1);
    EXPECT_EQ(free->GetName(), "Layer 1");
    // "Layer 5" and "Layer 5 (1)" are both in use, the latter by layer 2, so the suffix goes on to
    // (2).
    EXPECT_EQ(NoxLayer::AutomaticName(5, &_list), "Layer 5 (2)");
    EXPECT_THAT(NumbersOf(_list), ElementsAre(1, 2, 5));
}

TEST_F(LayersTest, NamesAndNumbersStayUniqueInTheList) {
    NoxLayer* const bolts = new NoxLayer(&_list, 3, "Bolts", {});
    new NoxLayer(&_list, 7, "Nuts", {});

    // Even the layer's own present name is refused, as are a name used by another layer and an
    // empty one.
    EXPECT_EQ(bolts->SetName("Bolts"), E_FAIL);
    EXPECT_EQ(bolts->SetName("Nuts"), E_FAIL);
    EXPECT_EQ(bolts->SetName({}), E_FAIL);
    EXPECT_EQ(bolts->SetNumber(7), E_FAIL);
    EXPECT_EQ(bolts->SetNumber(-2), E_FAIL);
    EXPECT_EQ(bolts->GetNumber(), 3);

    // A successful change also moves the layer: 3 stood before 7, and 9 now stands behind it.
    EXPECT_EQ(bolts->SetNumber(9), S_OK);
    EXPECT_THAT(NumbersOf(_list), ElementsAre(7, 9));
}

TEST_F(LayersTest, WithEveryNumberUsedNoneIsFree) {
    for (unsigned number = 1; number <= NoxLayerNumber::GetMaxLayerNumber(); ++number) {
        // Built without a list, the layers skip the uniqueness check, so they can all be called
        // "x". Append then adds them in rising order.
        _list.Append(new NoxLayer(nullptr, static_cast<int>(number), "x", {}));
    }
    EXPECT_EQ(NoxLayer::FindNextFree(&_list), -1);
}

TEST_F(LayersTest, TheCurrentLayerGoesFromNoneToANewGlobalLayerAndBack) {
    EXPECT_EQ(NoxLayer::GetCurrentLayer(), nullptr);

    // No layer 7 exists yet; making it current creates it in the global list with an automatic
    // name.
    NoxLayer::SetCurrentLayer(7, 0);
    NoxLayer* const seven = NoxLayer::GetCurrentLayer();
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetNumber(), 7);
    EXPECT_EQ(seven->GetName(), "Layer 7");
    EXPECT_EQ(NoxLayer::GetLayerFromGlobalList(7), seven);

    NoxLayer::SetCurrentLayer(static_cast<int>(NoxLayerNumber::GetNoneLayerNumber()), 0);
    EXPECT_EQ(NoxLayer::GetCurrentLayer(), nullptr);
    EXPECT_EQ(NoxLayer::GetNoneLayerName(), "None");
}

TEST_F(LayersTest, ARemovedCurrentLayerLeavesTheNoneStateAndAReloadTheGeneralLayer) {
    NoxLayer::SetCurrentLayer(4, 0);
    // Removing the current layer leaves no current layer at all. RemoveAll below ends differently:
    // the next reading yields the general layer, number 0.
    NoxLayer::Remove(NoxLayer::GetCurrentLayer(), 1);
    EXPECT_EQ(NoxLayer::GetCurrentLayer(), nullptr);
    EXPECT_EQ(NoxLayer::GetLayerFromGlobalList(4), nullptr);

    NoxLayer::SetCurrentLayer(6, 0);
    NoxLayer::RemoveAll();
    const NoxLayer* const general = NoxLayer::GetCurrentLayer();
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetNumber(), 0);
    EXPECT_EQ(general->GetName(), "General");
    EXPECT_EQ(NoxLayer::GetLayerFromGlobalList(6), nullptr);
}

TEST_F(LayersTest, TheTraceChannelsFollowTheCurrentLayerAndTheCurrentFilter) {
    NoxLayersTrace.SetOn(true);
    NoxVisuFiltersTrace.SetOn(true);
    // Switches the channels off again when the test ends, also on an early exit, so that later
    // tests write no trace.
    const NoxScopeGuard off([] {
        NoxLayersTrace.SetOn(false);
        NoxVisuFiltersTrace.SetOn(false);
    });
    testing::internal::CaptureStderr();
    NoxLayer::SetCurrentLayer(7, 0);
    // Setting the layer that is already current adds no line to the trace.
    NoxLayer::SetCurrentLayer(7, 0);
    NoxLayer::Remove(NoxLayer::GetCurrentLayer(), 1);
    NoxLayer::SetCurrentLayer(6, 0);
    NoxLayer::RemoveAll();
    NoxLayer::GetCurrentLayer();
    NoxLayersFilter::SetCurrentFilter(NoxLayersFilter::GetAllFilter(nullptr), 0, 0);
    const std::string trace = testing::internal::GetCapturedStderr();

    // Each channel writes its heading once, before its first line. The word in brackets tells what
    // caused the change.
    EXPECT_EQ(trace, "Layers: Current layer\n"
                     "current layer 7 \"Layer 7\" (set)\n"
                     "current layer none (removed)\n"
                     "current layer 6 \"Layer 6\" (set)\n"
                     "current layer 0 \"General\" (general)\n"
                     "VisuFilters: Visualization filters\n"
                     "current filter \"All visible\": \"*\"\n");
}

} // namespace
