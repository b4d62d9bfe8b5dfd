/*
 * Tests the layer filter controller without its page: what it reads with and without a stored
 * mode, what a rollback restores, and how its accessor answers unknown and null requests.
 */
#include "ControllerTest.h"
#include "NoxIApfFilterSettingAtt.h"
#include "NoxIniSettingManagment.h"
#include "NoxObject.h"

namespace {

using Att = NoxIApfFilterSettingAtt;

class FilterSettings : public ControllerTest {
protected:
    NoxHandle<Att> settings = Obtain<Att>(GetNoxApfFilterSettingCtrl);
};

TEST_F(FilterSettings, TheModeExistsOnceSetAndIsNeverCached) {
    EXPECT_EQ(settings->Initialize(), E_FAIL);
    EXPECT_EQ(Get(settings, &Att::GetApplyFilterMode), FailsWith(Att::kGlobalFilters));

    const auto management = Obtain<NoxIIniSettingManagment>(GetNoxApfFilterSettingCtrl);
    // 7 is neither mode, yet it is stored, as the setter does not check it.
    EXPECT_EQ(settings->SetApplyFilterMode(7), S_OK);
    management->Commit();
    // Written past the controller. The getter sees 1 at once, and the rollback then returns to the
    // committed 7.
    Repository("LayersFilter").WriteSetting("ApplyFilterMode", 1);
    EXPECT_EQ(Get(settings, &Att::GetApplyFilterMode), Gives(Att::kDocumentFilters));
    management->Rollback();
    EXPECT_EQ(Get(settings, &Att::GetApplyFilterMode), Gives(7));
}

TEST_F(FilterSettings, TheAccessorKeepsOneControllerAndItsExtension) {
    // Kept only to compare addresses: the same extension must come back after the test has dropped
    // its own handle.
    const Att* const first = settings.get();
    settings.reset();
    EXPECT_EQ(Obtain<Att>(GetNoxApfFilterSettingCtrl), first);

    void* result = nullptr;
    EXPECT_EQ(GetNoxApfFilterSettingCtrl(IID_NoxICreateInstance, &result), E_NOINTERFACE);
    EXPECT_EQ(GetNoxApfFilterSettingCtrl(IID_NoxIApfFilterSettingAtt, nullptr), E_FAIL);
}

} // namespace
