#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxISysMemoryWarningSettingAtt.h"
#include "NoxISysStatisticsSettingAtt.h"
#include "NoxObject.h"
#include "NoxSettingInfo.h"
#include "NoxSettingSession.h"
#include "OrbexDisconnectionSettingAtt.h"
#include "OrbexMemoryWarningSettingAtt.h"
#include "OrbexStatisticsSettingAtt.h"
#include "ServicesFixture.h"

#include <gmock/gmock.h>

namespace {

using Memory = NoxISysMemoryWarningSettingAtt;
using Disconnection = NoxISysDisconnectionSettingAtt;

class SessionControllers : public ServicesFixture {
protected:
    NoxSettingSession session{{PathOf("user"), PathOf("admin")}};
    NoxHandle<Memory> memory = NoxInstantiateComponent<Memory>(Memory::kComponent);
    NoxHandle<OrbexMemoryWarningSettingAtt> memoryTwin = NoxQuery<OrbexMemoryWarningSettingAtt>(memory);
    NoxHandle<Disconnection> disconnection = NoxInstantiateComponent<Disconnection>(Disconnection::kComponent);
    NoxHandle<OrbexDisconnectionSettingAtt> disconnectionTwin = NoxQuery<OrbexDisconnectionSettingAtt>(disconnection);
};

TEST_F(SessionControllers, TheMemoryWarningGivesItsDefaultsAndStoresWhatItsTwinWrites) {
    ASSERT_TRUE(memory && memoryTwin);
    unsigned char warning = 0;
    unsigned char stop = 1;
    int percent = 0;
    EXPECT_TRUE(Failed(memory->GetWarning(&warning)));
    EXPECT_TRUE(Failed(memory->GetStop(&stop)));
    EXPECT_TRUE(Failed(memory->GetPercent(&percent)));
    EXPECT_EQ(warning, 1);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(percent, 80);

    EXPECT_EQ(memoryTwin->put_Percent(55), S_OK);
    EXPECT_TRUE(Failed(memoryTwin->put_Percent(0)));
    EXPECT_TRUE(Failed(memoryTwin->put_Percent(101)));
    EXPECT_EQ(memoryTwin->put_Stop(kVariantTrue), S_OK);
    EXPECT_EQ(memory->GetPercent(&percent), S_OK);
    EXPECT_EQ(percent, 55);
    EXPECT_EQ(NoxSettingRepository::GetRepository("MemoryWarning")->ReadSettingOr("Stop", 0), 1);

    EXPECT_EQ(memoryTwin->Rollback(), S_OK);
    EXPECT_TRUE(Failed(memory->GetPercent(&percent)));
    NoxSettingInfo info;
    EXPECT_EQ(memory->GetStopInfo(&info), S_OK);
    EXPECT_FALSE(info.HasValue());
}

TEST_F(SessionControllers, TheDisconnectionsTwinWritesTheActivationAndTheDelay) {
    ASSERT_TRUE(disconnection && disconnectionTwin);
    int delay = 0;
    EXPECT_EQ(disconnectionTwin->get_Delay(delay), E_FAIL);
    EXPECT_EQ(delay, 3600);
    EXPECT_EQ(disconnectionTwin->put_Delay(600), S_OK);
    EXPECT_EQ(disconnectionTwin->put_Activation(kVariantTrue), S_OK);
    unsigned char on = 0;
    EXPECT_EQ(disconnection->GetActivation(&on), S_OK);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(disconnection->GetSeconds(&delay), S_OK);
    EXPECT_EQ(delay, 600);
}

TEST_F(SessionControllers, EachThematicOfTheStatisticsStoresItsOwnSettingsWhichItsTwinWritesByName) {
    NoxHandle<NoxISysGeneralStatisticsSettingAtt> errorlog;
    NoxHandle<NoxISysGeneralStatisticsSettingAtt> command;
    ASSERT_EQ(NoxSysGeneralStatisticsSettingCtrl::GetInterface("ERRORLOG", errorlog), S_OK);
    ASSERT_EQ(NoxSysGeneralStatisticsSettingCtrl::GetInterface("COMMAND", command), S_OK);
    EXPECT_EQ(NoxSysGeneralStatisticsSettingCtrl::GetInterface("Errorlog", command), E_FAIL);
    ASSERT_EQ(NoxSysGeneralStatisticsSettingCtrl::GetInterface("COMMAND", command), S_OK);
    OrbexGeneralStatisticsSettingAtt* twin = nullptr;
    ASSERT_EQ(NoxSysGeneralStatisticsAutoSettingCtrl::GetVBInterface("ERRORLOG", errorlog.get(), twin), S_OK);

    EXPECT_EQ(twin->put_DateFormat(NoxToBSTR("NumericalDateMillisecond")), S_OK);
    EXPECT_TRUE(Failed(twin->put_DateFormat(NoxToBSTR("Numerical"))));
    EXPECT_EQ(twin->put_Output(NoxToBSTR("Console")), S_OK);
    EXPECT_EQ(twin->put_Format(kVariantFalse, 0), S_OK);
    EXPECT_EQ(twin->put_Format(kVariantTrue, 1), E_INVALIDARG);
    unsigned char formatted = 1;
    EXPECT_EQ(errorlog->GetFormat(&formatted, 0), S_OK);
    EXPECT_EQ(formatted, 0) << "a refused write leaves the format";
    formatted = 7;
    EXPECT_EQ(errorlog->GetFormat(&formatted, 1), E_INVALIDARG);
    EXPECT_EQ(formatted, 7) << "a refused read gives nothing";
    VARIANT_BOOL scripted = kVariantTrue;
    EXPECT_EQ(twin->get_Format(scripted), S_OK);
    EXPECT_EQ(scripted, kVariantFalse);
    int value = -1;
    EXPECT_EQ(errorlog->GetDateFormat(&value), S_OK);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(errorlog->GetOutput(&value), S_OK);
    EXPECT_EQ(value, NoxISysGeneralStatisticsSettingAtt::kConsole);
    EXPECT_EQ(command->GetDateFormat(&value), S_OK);
    EXPECT_EQ(value, NoxISysGeneralStatisticsSettingAtt::kStandardDate) << "each thematic has its own";

    const auto levels = NoxQuery<OrbexErrorlogStatisticsSettingAtt>(twin);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->put_Abend(kVariantTrue), S_OK);
    unsigned char abend = 0;
    EXPECT_EQ(NoxQuery<NoxISysErrorlogStatisticsSettingAtt>(errorlog)->GetAbend(&abend), S_OK);
    EXPECT_EQ(abend, 1);
    EXPECT_FALSE(NoxQuery<NoxISysPCSStatisticsSettingAtt>(command));
}

TEST_F(SessionControllers, TheGlobalStatisticsTakeZeroAndRefuseWhatIsOutOfRange) {
    const auto global =
        NoxInstantiateComponent<NoxISysGlobalStatisticsSettingAtt>(NoxISysGlobalStatisticsSettingAtt::kComponent);
    const auto twin = NoxQuery<OrbexGlobalStatisticsSettingAtt>(global);
    ASSERT_TRUE(global && twin);
    int copies = 0;
    EXPECT_EQ(global->GetMaxCopyFiles(&copies), S_OK) << "with nothing stored, the default is read";
    EXPECT_EQ(copies, 5);
    EXPECT_EQ(twin->put_BufferSize(0), S_OK);
    EXPECT_TRUE(Failed(twin->put_BufferSize(-1)));
    EXPECT_TRUE(Failed(twin->put_MaxCopyFiles(1000)));
    EXPECT_EQ(twin->put_Directory(NoxToBSTR(PathOf("stats"))), S_OK);
    NoxUnicodeString directory;
    EXPECT_EQ(global->GetDirectory(&directory), S_OK);
    EXPECT_EQ(directory.Str(), PathOf("stats"));
}

} // namespace
