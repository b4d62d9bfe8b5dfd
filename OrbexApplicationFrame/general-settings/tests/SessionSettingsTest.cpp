/*
 * Checks the session settings through three views of one component: the settings interface, its
 * twin and the controller. What one view writes is read back through another or as text from the
 * repositories, where "none" stands for a value that is not stored. The tests cover refused
 * values, commit and rollback, saving to disk and locks; the last one turns to the update
 * settings, which live in the part repository.
 */
#include "ControllerTest.h"
#include "NoxApfGeneralSessionSettingCtrl.h"
#include "NoxBindParameters.h"
#include "NoxMMUpdateSettings.h"

#include <filesystem>

namespace {

using testing::ElementsAre;
using Att = NoxIApfGeneralSessionSettingAtt;
using Twin = OrbexGeneralSessionSettingAtt;
using Controller = NoxApfGeneralSessionSettingCtrl;

class SessionSettings : public ControllerTest {
protected:
    void ChangeEverything() {
        EXPECT_THAT((std::vector{twin->put_UIStyle(0), twin->put_DragDrop(kVariantTrue), twin->put_AutoSave(2),
                                 twin->put_AutoSaveInterval(60000), controller->SetActivWIBWarnMode(2),
                                 twin->put_RefDoc(kVariantFalse), twin->put_Conferencing(1)}),
                    testing::Each(S_OK));
    }

    static std::string Everything() {
        return Stored("FrameGeneral", "DemoMode") + ' ' + Stored("FrameGeneral", "DragAndDrop") + ' ' +
               Stored("WarmStart", "AutoSave") + ' ' + Stored("WarmStart", "TimeRollSetting") + ' ' +
               Stored("WarmStart", "ActivWIBWarnMode") + ' ' + Stored("SymbolicLinks", "LoadLinkStatus") + ' ' +
               Stored("Conferencing", "conferenceDriver");
    }

    // In the order of Everything(): UIStyle 0 is stored as P, drag and drop as 1, then come
    // AutoSave 2, the interval 60000, the warn mode 2, RefDoc false as 0 and conferencing 1.
    static constexpr std::string_view kChanged = "P 1 2 60000 2 0 1";

    NoxHandle<Att> settings = NoxInstantiateComponent<Att>(Att::kComponent);
    // This and the controller are initialised from settings, which must therefore stay declared
    // before them.
    NoxHandle<Twin> twin = NoxQuery<Twin>(settings);
    Controller* controller = NoxCast<Controller>(settings.get());
};

TEST_F(SessionSettings, AFailedReadLeavesThePresetButForAScriptsInterval) {
    EXPECT_EQ(Get(settings, &Att::GetDragAndDrop), FailsWith(kPreset));
    EXPECT_EQ(Get(settings, &Att::GetTimeRollSetting), FailsWith(kPreset));
    EXPECT_EQ(Get(twin, &Twin::get_RefDoc), FailsWith(kPreset));
    EXPECT_EQ(Get(twin, &Twin::get_AutoSaveInterval), FailsWith(0));

    Repository("FrameGeneral").WriteSetting("DemoMode", "L1");
    Repository("WarmStart").WriteSetting("AutoSave", 3);
    Repository("SymbolicLinks").WriteSetting("LoadLinkStatus", 5);
    EXPECT_EQ(Get(twin, &Twin::get_UIStyle), FailsWith(kPreset));
    EXPECT_EQ(Get(settings, &Att::GetAutoSave), FailsWith(kPreset));
    // A stored 5 is no error here: the read succeeds with the preset, and the twin turns the same
    // 5 into false. The unusable DemoMode and AutoSave values above make their reads fail instead.
    EXPECT_EQ(Get(settings, &Att::GetLoadLinkStatus), Gives(kPreset));
    EXPECT_EQ(Get(twin, &Twin::get_RefDoc), Gives(kVariantFalse));
}

TEST_F(SessionSettings, ValuesOutOfRangeAreRefusedAndOnlyOneIsOn) {
    EXPECT_THAT((std::vector{settings->SetDemoMode(3), settings->SetDemoMode(-1), settings->SetAutoSave(-1),
                             controller->SetActivWIBWarnMode(3), settings->SetConferenceDriver(2)}),
                testing::Each(E_FAIL));
    // A 2 is stored as 0 by these two setters, so the second and sixth values below read 0, while
    // the refused calls above leave "none".
    settings->SetDragAndDrop(2);
    settings->SetLoadLinkStatus(2);
    EXPECT_EQ(Everything(), "none 0 none none none 0 none");
}

TEST_F(SessionSettings, TheLinkServicesHearOfAChange) {
    for (const bool loads : {true, false}) {
        settings->SetLoadLinkStatus(loads);
        EXPECT_EQ(NoxBindParameters::GetSetting(), loads);
        EXPECT_EQ(NoxBindParameters::GetDefault(), loads);
    }
}

TEST_F(SessionSettings, OperationsOnTheWholeReachAllFourRepositories) {
    ChangeEverything();
    EXPECT_EQ(twin->Commit(), S_OK);
    Repository("FrameGeneral").WriteSetting("Other", 1);
    // Only UIStyle is named, yet every value set through the twin goes. The warn mode, set through
    // the controller, stays at 2, and so does the unrelated key. Rollback then brings back what
    // Commit kept.
    EXPECT_EQ(twin->ResetToAdminValuesByName({u"UIStyle"}), S_OK);
    EXPECT_EQ(Everything(), "none none none none 2 none none");
    EXPECT_EQ(Stored("FrameGeneral", "Other"), "1");
    EXPECT_EQ(twin->Rollback(), S_OK);
    EXPECT_EQ(Everything(), kChanged);
}

TEST_F(SessionSettings, AFailedSaveIsReportedAndTheValuesStay) {
    ChangeEverything();
    ASSERT_FALSE(NoxReplaceFile(GetUserDirectory(), "not a directory"));
    EXPECT_EQ(twin->SaveRepository(), E_FAIL);
    EXPECT_EQ(Everything(), kChanged);

    // One file that cannot be written keeps none of the later ones from being saved.
    std::filesystem::remove(GetUserDirectory());
    // A non-empty directory under the file's own name keeps WarmStart from being written, while
    // its neighbours still can be.
    std::filesystem::create_directories(GetUserDirectory() + "/WarmStart.settings/obstacle");
    EXPECT_EQ(twin->SaveRepository(), E_FAIL);
    EXPECT_TRUE(std::filesystem::exists(GetUserDirectory() + "/Conferencing.settings"));

    std::filesystem::remove_all(GetUserDirectory() + "/WarmStart.settings");
    EXPECT_EQ(twin->SaveRepository(), S_OK);
}

TEST_F(SessionSettings, TheBackupLockTriesBothAttributesAndReportsEither) {
    Administer("WarmStart", "lock \"TimeRollSetting\"");
    NoxSettingInfo info;
    settings->GetAutoSaveInfo(&info);
    EXPECT_TRUE(info.IsLocked());
    EXPECT_EQ(info.GetAutomationName(), "AutoSave");

    // TimeRollSetting is locked by the administrator, but locking still succeeds. Unlocking
    // returns E_FAIL and nevertheless releases AutoSave, so the failure of one attribute does not
    // stop the other.
    EXPECT_EQ(settings->SetAutoSaveLock(true), S_OK);
    EXPECT_TRUE(NoxIsLocked(Repository("WarmStart").GetLock("AutoSave")));
    EXPECT_EQ(settings->SetAutoSaveLock(false), E_FAIL);
    EXPECT_FALSE(NoxIsLocked(Repository("WarmStart").GetLock("AutoSave")));

    // The same info object is reused, so the lock it reported before must be overwritten.
    controller->GetActivWIBWarnModeInfo(&info);
    EXPECT_EQ(info.GetAutomationName(), "ActivWIBWarnMode");
    EXPECT_FALSE(info.IsLocked());
}

TEST_F(SessionSettings, TheUpdateSettingsWorkOnThePartRepository) {
    NoxMMUpdateSettings& update = *NoxMMUpdateSettings::GetUpdateSettings();
    const auto read = [&] {
        return std::vector{update.GetAutomaticUpdate(), update.GetProcessUpdate(), update.GetVisuUpdate()};
    };
    EXPECT_THAT(read(), ElementsAre(1, 0, 0));
    update.SetAutomaticUpdate(0);
    update.SetProcessUpdate(2);
    // Written through a temporary copy and read through the original: the value has to live in the
    // repository, not in the object.
    NoxMMUpdateSettings(update).SetVisuUpdate(3);
    EXPECT_THAT(read(), ElementsAre(0, 2, 3));
    EXPECT_EQ(Stored("part", "AutoUpdate") + Stored("part", "ContinueUpdate") + Stored("part", "VisuUpdate"), "023");
}

} // namespace
