/*
 * Round trips of filter and layer lists through the settings repository "VisuFilters": the
 * persistence classes write a list, load it into a second one, and the names, contents, numbers
 * and locks are compared. Other tests write the raw keys by hand, so that a load meets missing,
 * oversized or malformed entries. The later tests go through the global layer list, the current
 * layer and the current filter, which are read from the same repository on first use. Settings
 * must therefore be written before the first such call. The fixture's lists hold raw pointers that
 * are released after each test.
 */
#include "FrameTest.h"
#include "NoxApplyFilter.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxLayerPersistence.h"
#include "NoxLayersFilter.h"
#include "NoxSettingRepository.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::Pair;

using Names = std::vector<std::pair<std::string, std::string>>;

class StorageTest : public FrameTest {
protected:
    void TearDown() override {
        // The objects in all four lists are released here, before the base fixture is torn down. A
        // test that fills one of these lists needs no cleanup of its own, even when an ASSERT ends
        // it early.
        for (auto* const list : {&_filters, &_loadedFilters}) {
            std::ranges::for_each(*list, [](NoxLayersFilter* filter) { filter->Release(); });
        }
        for (auto* const list : {&_layers, &_loadedLayers}) {
            std::ranges::for_each(*list, [](NoxLayer* layer) { layer->Release(); });
        }
        FrameTest::TearDown();
    }

    NoxSettingRepository& Settings() { return *NoxSettingRepository::GetRepository("VisuFilters"); }

    void WriteChars(std::string_view key, std::string_view text) {
        Settings().WriteSetting(key, std::span<const char>(text.data(), text.size()));
    }
    // A text takes two settings, its length under one key and its characters under another. Tests
    // that need a damaged entry write just one of them, or a length that does not fit the
    // characters.
    void StoreText(const std::string& lengthKey, const std::string& key, std::string_view text) {
        Settings().WriteSetting(lengthKey, static_cast<int>(text.size()));
        WriteChars(key, text);
    }
    // Entries are numbered from 1. Index 1 gives the keys LgFilterName1, FilterName1, LgFilter1
    // and Filter1.
    void StoreFilter(int index, std::string_view name, std::string_view contents) {
        const std::string i = std::to_string(index);
        StoreText("LgFilterName" + i, "FilterName" + i, name);
        StoreText("LgFilter" + i, "Filter" + i, contents);
    }
    void StoreLayer(int index, std::string_view name, std::string_view number) {
        const std::string i = std::to_string(index);
        StoreText("LgLayerName" + i, "LayerName" + i, name);
        StoreText("LgLayerNumber" + i, "LayerNumber" + i, number);
    }

    static Names NamesAndContents(const NoxListPtrNoxLayersFilter& list) {
        Names names;
        for (const NoxLayersFilter* const filter : list) {
            names.emplace_back(filter->GetName().View(), filter->GetContents(0).View());
        }
        return names;
    }
    static Names NamesAndNumbers(const NoxListPtrNoxLayer& list) {
        Names names;
        for (const NoxLayer* const layer : list) {
            names.emplace_back(layer->GetName().View(), std::to_string(layer->GetNumber()));
        }
        return names;
    }

    NoxListPtrNoxLayersFilter _filters;
    NoxListPtrNoxLayersFilter _loadedFilters;
    NoxListPtrNoxLayer _layers;
    NoxListPtrNoxLayer _loadedLayers;
};

TEST_F(StorageTest, FiltersGoRoundTheStoreWithTheirLocksAndTheAllVisibleFilterStaysOut) {
    // Five filters go into the list and three are counted in the store: the all-visible one and
    // the one with empty contents stay out. A single blank is not empty, so "Hidden" survives.
    // Loading puts the all-visible filter back in front, which makes four.
    NoxLayersFilter::GetAllFilter(&_filters);
    NoxLayersFilter::GetLayCurFilter(&_filters);
    new NoxLayersFilter(&_filters, "Empty", {}, NoxLayersFilter::kKeep, 0);
    new NoxLayersFilter(&_filters, "Hidden", " ", NoxLayersFilter::kKeep, 0);
    (new NoxLayersFilter(&_filters, "Kept", "$", NoxLayersFilter::kKeep, 0))->SetLock('o');
    NoxFilterPersistence::WriteListInSettings(&_filters, 1);

    EXPECT_EQ(Settings().ReadSettingOr("NumberOfFilters", 0), 3);
    NoxListPtrNoxLayersFilter& loaded = _loadedFilters;
    ASSERT_EQ(NoxFilterPersistence::LoadListFromSettings(&loaded), S_OK);
    EXPECT_THAT(NamesAndContents(loaded), ElementsAre(Pair("All visible", "*"), Pair("Only current layer visible", "$"),
                                                      Pair("Hidden", " "), Pair("Kept", "$")));
    // These lists are indexed from 1, so 4 is "Kept" and 3 is "Hidden". A filter whose lock was
    // never set comes back with 'v'.
    EXPECT_EQ(loaded[4]->GetLock(), 'o');
    EXPECT_EQ(loaded[3]->GetLock(), 'v');
}

TEST_F(StorageTest, AUserFilterInFirstPlaceIsStored) {
    // With 0 as the second argument the first filter is written too. Leaving out the first place
    // regardless of what stands there would lose "Mine" and give a count of 0.
    new NoxLayersFilter(&_filters, "Mine", " ", NoxLayersFilter::kKeep, 0);
    NoxFilterPersistence::WriteListInSettings(&_filters, 0);
    EXPECT_EQ(Settings().ReadSettingOr("NumberOfFilters", 0), 1);
}

TEST_F(StorageTest, DamagedFiltersAreSkippedAndTheSoundOnesLoad) {
    // Entries 1, 3 and 6 load. Entry 3 claims 2^30 characters but yields the five that are stored,
    // "Short". Entry 2 lacks contents, the name of entry 4 cannot be read as text, entry 5 has a
    // negative length, and 7 and 8 do not exist. None of these may stop the load or turn its
    // result into a failure.
    StoreFilter(1, "Sound1", " ");
    StoreText("LgFilterName2", "FilterName2", "NoContents");
    Settings().WriteSetting("LgFilterName3", 1 << 30); // claims far more than is stored
    WriteChars("FilterName3", "Short");
    StoreText("LgFilter3", "Filter3", "$");
    StoreFilter(4, "\xff\xfe", " "); // not UTF-8
    Settings().WriteSetting("LgFilterName5", -4);
    WriteChars("FilterName5", "Negative");
    StoreText("LgFilter5", "Filter5", " ");
    StoreFilter(6, "Sound6", "$");
    Settings().WriteSetting("NumberOfFilters", 8); // two more than there are

    ASSERT_EQ(NoxFilterPersistence::LoadListFromSettings(&_filters), S_OK);
    EXPECT_THAT(NamesAndContents(_filters),
                ElementsAre(Pair("All visible", "*"), Pair("Only current layer visible", "$"), Pair("Sound1", " "),
                            Pair("Short", "$"), Pair("Sound6", "$")));
}

TEST_F(StorageTest, DamagedLayersAreSkippedAndTheSoundOnesLoad) {
    // Only entries 1 and 6 hold both a name and a usable number: the others have a word, a
    // negative number, a number above the highest layer 1000, or no number at all. The loaded list
    // is ordered by layer number, so "Nuts" with 4 comes before "Bolts" with 9 although it was
    // stored later.
    StoreLayer(1, "Bolts", "9");
    StoreLayer(2, "Words", "nine");
    StoreLayer(3, "Negative", "-3");
    StoreLayer(4, "Beyond", "1001");
    StoreText("LgLayerName5", "LayerName5", "NoNumber");
    StoreLayer(6, "Nuts", "4");
    Settings().WriteSetting("NumberOfLayers", 8);

    ASSERT_EQ(NoxLayerPersistence::LoadListFromSettings(&_layers), S_OK);
    EXPECT_THAT(NamesAndNumbers(_layers), ElementsAre(Pair("Nuts", "4"), Pair("Bolts", "9")));
}

TEST_F(StorageTest, ADamagedCountReadsNoFurtherThanAWriteCanStore) {
    StoreFilter(1, "Sound", "$");
    StoreLayer(1, "Bolts", "9");
    // A loop that trusted this count would try two billion indexes, each with several key lookups.
    // The load has to stop at its own limit and still return the one entry that exists.
    Settings().WriteSetting("NumberOfFilters", 2'000'000'000);
    Settings().WriteSetting("NumberOfLayers", 2'000'000'000);

    ASSERT_EQ(NoxFilterPersistence::LoadListFromSettings(&_filters), S_OK);
    ASSERT_EQ(NoxLayerPersistence::LoadListFromSettings(&_layers), S_OK);
    EXPECT_THAT(NamesAndContents(_filters),
                ElementsAre(Pair("All visible", "*"), Pair("Only current layer visible", "$"), Pair("Sound", "$")));
    EXPECT_THAT(NamesAndNumbers(_layers), ElementsAre(Pair("Bolts", "9")));
}

TEST_F(StorageTest, LayersGoRoundTheStoreWithoutTheGeneralLayer) {
    // Layer 0 stands first and is left out by the second argument 1 of the write, so two of three
    // layers are counted. The load into a list of one's own does not add it back, unlike the
    // global list.
    new NoxLayer(&_layers, 0, "General", {});
    new NoxLayer(&_layers, 3, "Bolts", {});
    (new NoxLayer(&_layers, 8, "Nuts", {}))->SetLock('o');
    NoxLayerPersistence::WriteListInSettings(&_layers, 1);

    EXPECT_EQ(Settings().ReadSettingOr("NumberOfLayers", 0), 2);
    NoxListPtrNoxLayer& loaded = _loadedLayers;
    ASSERT_EQ(NoxLayerPersistence::LoadListFromSettings(&loaded), S_OK);
    EXPECT_THAT(NamesAndNumbers(loaded), ElementsAre(Pair("Bolts", "3"), Pair("Nuts", "8")));
    EXPECT_EQ(loaded[2]->GetLock(), 'o');
}

TEST_F(StorageTest, TheCurrentLayerIsStoredAsMinusOneForNoneAndAtMostTheMaximum) {
    const int none = static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
    const int maximum = static_cast<int>(NoxLayerNumber::GetMaxLayerNumber());
    // Any negative number is stored as -1 and a number above the maximum is cut down to it; 12
    // passes unchanged. The fallback 0 in the read below equals none of the expected values, so a
    // setting that was not written fails the test.
    const std::vector<std::pair<int, int>> cases = {{none, -1}, {-5, -1}, {maximum + 7, maximum}, {12, 12}};
    for (const auto& [number, stored] : cases) {
        NoxLayerPersistence::WriteCurrentInSettings(number);
        EXPECT_EQ(Settings().ReadSettingOr("CurrentLayer", 0), stored) << number;
    }
    // The stored -1 has to come back as the none number itself, not as a plain -1 that callers
    // would have to translate.
    NoxLayerPersistence::WriteCurrentInSettings(none);
    EXPECT_EQ(NoxLayerPersistence::ReadCurrentInSettings(), none);
}

TEST_F(StorageTest, TheGlobalLayersAndCurrentLayerLoadOnFirstUse) {
    // The settings must be in place before the global list is asked for, as that call triggers the
    // load. One layer is stored and two are listed, because the global list also gets "General"
    // with number 0.
    StoreLayer(1, "Bolts", "9");
    Settings().WriteSetting("NumberOfLayers", 1);
    Settings().WriteSetting("CurrentLayer", 9);

    EXPECT_THAT(NamesAndNumbers(*NoxLayer::GetGlobalListOfLayers()),
                ElementsAre(Pair("General", "0"), Pair("Bolts", "9")));
    ASSERT_NE(NoxLayer::GetCurrentLayer(), nullptr);
    EXPECT_EQ(NoxLayer::GetCurrentLayer()->GetName(), "Bolts");
}

TEST_F(StorageTest, TheNextSessionInTheProcessReadsItsOwnLayersAndKeepsFiltersWhereItsDocumentsDo) {
    StoreLayer(1, "Bolts", "9");
    Settings().WriteSetting("NumberOfLayers", 1);
    // Applying a filter without a document switches to settings-only mode. This and the loaded
    // global list are process-wide state, which the end of the session has to reset.
    NoxApplyFilter("F", "*", nullptr, 0);
    ASSERT_TRUE(NoxApfIsSettingsOnly());
    ASSERT_THAT(NamesAndNumbers(*NoxLayer::GetGlobalListOfLayers()),
                ElementsAre(Pair("General", "0"), Pair("Bolts", "9")));

    ASSERT_TRUE(GetSession().End());
    // The new session has its own scratch path, where no layers are stored. "Bolts" in its list
    // would be left over from the first session.
    const orbex::Session next({GetScratchPath("next")});
    EXPECT_FALSE(NoxApfIsSettingsOnly());
    EXPECT_THAT(NamesAndNumbers(*NoxLayer::GetGlobalListOfLayers()), ElementsAre(Pair("General", "0")));
}

TEST_F(StorageTest, TheStoredCurrentFilterOutlivesTheListReadForItAndBelongsToNone) {
    StoreFilter(1, "Other", " ");
    StoreFilter(2, "F", "$");
    Settings().WriteSetting("NumberOfFilters", 2);
    Settings().WriteSetting("CurrentFilter", NoxUnicodeString("F"));

    // The filter is found by reading the stored list, yet it must stay usable once that list is
    // gone. Hence it has no owner list, and renaming it has to work without one.
    NoxLayersFilter* const current = NoxLayersFilter::GetCurrentFilter(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), "F");
    EXPECT_EQ(current->GetOwnerList(), nullptr);
    EXPECT_EQ(current->SetName("G"), S_OK);

    NoxLayersFilter::Remove(current, 1);
    EXPECT_EQ(NoxLayersFilter::GetCurrentFilter(1)->GetName(), "All visible");
}

TEST_F(StorageTest, WhileInitialisingNothingIsLoadedOrSaved) {
    // The flag is static and is put back by hand at the end. The checks between are EXPECT and not
    // ASSERT, so that a failure still reaches the reset and does not leak the flag into later
    // tests.
    NoxLayer::_ToInitialize = 1;
    NoxLayer::SetCurrentLayer(3, 0);
    NoxLayerPersistence::Save(nullptr);
    NoxLayerPersistence::SaveCurrentLayer();
    NoxFilterPersistence::SaveCurrentFilter();
    EXPECT_FALSE(Settings().IsPresent("CurrentLayer"));
    EXPECT_FALSE(Settings().IsPresent("NumberOfLayers"));
    EXPECT_FALSE(Settings().IsPresent("CurrentFilter"));
    NoxLayer::_ToInitialize = 0;
}

} // namespace
