/*
 * Checks the search settings through two faces of one component: an interface that hands out plain
 * values and a script object whose properties wrap the same values. The fixture creates the script
 * object and queries the plain interface from it, so a value written through either one, or
 * straight into the Search repository, is seen by both. The tests cover absent values, saving and
 * rolling back, conversion of script values, reset by property name, and defaults that stay as the
 * first read settled them.
 */
#include "ControllerTest.h"
#include "NoxIApfSearchSettingAtt.h"
#include "NoxObject.h"
#include "NoxRecord.h"
#include "NoxSysSettingController.h"
#include "OrbexSearchSettingAtt.h"

#include <cstdlib>
#include <filesystem>

namespace {

using Att = NoxIApfSearchSettingAtt;
using Twin = OrbexSearchSettingAtt;

class SearchSettings : public ControllerTest {
protected:
    std::string GetPrefix() const {
        NoxUnicodeString prefix;
        settings->GetPrefix(&prefix);
        return prefix.Str();
    }

    static void Replay(int level) {
        NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
        NoxRecord::GetMain()->SetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
    }

    // Must stay declared before settings, since members are initialized in declaration order and
    // the query below needs the component to exist.
    NoxHandle<Twin> twin = NoxInstantiateComponent<Twin>(Att::kComponent);
    NoxHandle<Att> settings = NoxQuery<Att>(twin);
};

TEST_F(SearchSettings, WithNothingStoredAGetterFailsAndGivesItsDefaultButAScriptKeepsItsVariable) {
    NoxUnicodeString prefix;
    EXPECT_EQ(settings->GetPrefix(&prefix), E_FAIL);
    EXPECT_EQ(prefix, "none");
    EXPECT_EQ(Get(settings, &Att::GetContextScope), FailsWith(1));
    EXPECT_EQ(Get(settings, &Att::GetContextPriority), FailsWith(0));
    EXPECT_EQ(Get(settings, &Att::GetDeepSearch), FailsWith(0));
    EXPECT_EQ(Get(settings, &Att::GetMaxDisplay), FailsWith(100));
    EXPECT_EQ(Get(settings, &Att::GetMaxPSO), FailsWith(1000));

    // The script getters fail as well, but write nothing, so the preset value comes back instead
    // of 100 or 0.
    EXPECT_EQ(Get(twin, &Twin::get_MaxDisplayedResults), FailsWith(kPreset));
    EXPECT_EQ(Get(twin, &Twin::get_DeepSearchActivation), FailsWith(kPreset));
}

TEST_F(SearchSettings, ASaveLastsAndARollbackUndoes) {
    settings->SetPrefix("col");
    EXPECT_EQ(twin->SaveRepository(), S_OK);
    std::string file;
    EXPECT_FALSE(NoxReadFile(GetUserDirectory() + "/Search.settings", file));
    EXPECT_THAT(file, testing::HasSubstr("col"));

    settings->SetPrefix("last");
    EXPECT_EQ(GetPrefix(), "last");
    // Only the first request commits.
    const auto again = NoxInstantiateComponent<NoxISysSettingController>(Att::kComponent);
    EXPECT_TRUE(NoxSameObject(again.get(), twin.get()));
    // Rolling back returns to the last saved value: "col" was saved, while "last" was only set.
    again->Rollback();
    EXPECT_EQ(GetPrefix(), "col");
    Restart();
    EXPECT_EQ(GetPrefix(), "col");
}

TEST_F(SearchSettings, ScriptValuesAreConverted) {
    // 256 has a zero low byte, so narrowing it to eight bits would store 0. The stored 1 shows the
    // value was tested against zero instead.
    twin->put_DeepSearchActivation(256);
    EXPECT_EQ(Stored("Search", "DeepSearch"), "1");
    Repository("Search").WriteSetting("DeepSearch", 2);
    // The plain getter returns the stored 2 unchanged, while the script getter turns it into the
    // variant's true value.
    EXPECT_EQ(Get(settings, &Att::GetDeepSearch), Gives(2));
    EXPECT_EQ(Get(twin, &Twin::get_DeepSearchActivation), Gives(kVariantTrue));

    // 0xD800 is a high surrogate with nothing after it, hence not valid UTF-16. The text is
    // refused and nothing is stored.
    EXPECT_EQ(twin->put_DefaultPowerInputPrefix(BSTR{u'a', 0xD800}), E_FAIL);
    EXPECT_FALSE(Repository("Search").IsPresent("Prefix"));
}

TEST_F(SearchSettings, EachPropertyResetsItsOwnAttribute) {
    const std::pair<const char16_t*, const char*> properties[] = {
        {u"DefaultPowerInputPrefix", "Prefix"},
        {u"DefaultPowerInputContextScope", "ContextScope"},
        {u"DefaultPowerInputContextPriority", "ContextPriority"},
        {u"DeepSearchActivation", "DeepSearch"},
        {u"MaxDisplayedResults", "MaxDisplay"},
        {u"MaxPreHighlightedElements", "MaxPSO"},
    };
    for (const auto& [property, attribute] : properties) {
        // Written first, so that its absence after the reset proves this property reaches this
        // attribute.
        Repository("Search").WriteSetting(attribute, 1);
        twin->ResetToAdminValuesByName({property});
        EXPECT_FALSE(Repository("Search").IsPresent(attribute)) << attribute;
    }
}

TEST_F(SearchSettings, EachLimitSettlesItsDefaultAtItsFirstRead) {
    // In a process of its own, where no limit has been read yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [this] {
        Replay(21);
        EXPECT_EQ(Get(settings, &Att::GetMaxDisplay), FailsWith(0));
        Replay(22);
        EXPECT_EQ(Get(settings, &Att::GetMaxPSO), FailsWith(1000));
        // Level 22 no longer changes this default, because the read at level 21 already settled it
        // at 0. GetMaxPSO was first read at level 22 and therefore keeps 1000.
        EXPECT_EQ(Get(settings, &Att::GetMaxDisplay), FailsWith(0));
        settings->SetMaxDisplay(7000);
        EXPECT_EQ(Get(settings, &Att::GetMaxDisplay), Gives(7000));
        // _Exit runs no destructors and no TearDown, so the directory has to be removed by hand.
        // HasFailure then becomes the exit code, which carries a failed check in the child back to
        // the parent as 1.
        std::filesystem::remove_all(NoxSplitPath(GetUserDirectory()).directory);
        std::_Exit(HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

} // namespace
