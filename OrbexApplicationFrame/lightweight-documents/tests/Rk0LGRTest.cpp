/*
 * Asks the application frame for the workshop factory and checks which names it accepts, which
 * interface it builds for, and what the workshop made by that builder answers.
 */
#include "Rk0LGR.h"
#include "LightweightFixture.h"
#include "NoxCmdWorkshop.h"

namespace {

using Rk0LGRTest = LightweightFixture;

TEST_F(Rk0LGRTest, TheFrameFindsTheWorkshopByItsNameAndItsBuilderOnly) {
    const auto factory = NoxQuery<NoxIRk0LGRWorkshopFactory>(NoxApplicationFrame::GetFrame());
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->Support("Rk0LGR"));
    EXPECT_FALSE(factory->Support("Rk0LGR2"));
    // The factory gives nothing for the configuration interface, though the workshop names it
    // below.
    EXPECT_FALSE(factory->Create(NoxIRk0LGRConfiguration::ClassName()));

    const auto workshop = NoxQuery<NoxIWorkshop>(factory->Create(NoxIWorkshop::ClassName()));
    ASSERT_TRUE(workshop);
    const NoxHandle<NoxCmdWorkshop> made = workshop->MakeWorkshop();
    EXPECT_EQ(made->GetName(), NoxString("Rk0LGR"));
    EXPECT_TRUE(made->IsPersistent());
    EXPECT_EQ(workshop->GetConfigurationInterfaceName(), NoxString("NoxIRk0LGRConfiguration"));
    EXPECT_EQ(workshop->GetAddinInterfaceName(), NoxString("NoxILGRAddin"));
}

} // namespace
