#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxISysMemoryWarningSettingAtt.h"
#include "NoxObject.h"
#include "NoxSettingInfo.h"
#include "NoxSettingSession.h"
#include "OrbexDisconnectionSettingAtt.h"
#include "OrbexMemoryWarningSettingAtt.h"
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

} // namespace
