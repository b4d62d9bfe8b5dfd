/*
 * Checks that a script manager records into a journal of its own while the user's journal,
 * installed through NoxIExecLogEnv, is set aside. The user's journal must come back both when
 * recording is closed and when the manager goes away while still recording. The installed journal
 * is shared state that outlives a test, so both tests end by setting it to null.
 */
#include "NoxIScriptManager.h"
#include "NoxJournal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing::ElementsAre;

class Named final : public NoxBaseUnknown {
    NOX_CLASS(Named, NoxBaseUnknown);
};

// Logs a call without arguments on one object, which a journal writes as a line such as
// "OrbexApplication.Before()".
void Log(std::string_view method) {
    NoxIExecLogEnv::InsertLogItem({{"OrbexApplication"}, NoxString(method)});
}

TEST(ScriptManager, RecordsAJournalOfItsOwnAndGivesTheUsersBackAfterwards) {
    const auto users = std::make_shared<NoxJournal>();
    NoxIExecLogEnv::SetJournal(users);
    Log("Before");
    NoxIScriptManager_var manager;
    ASSERT_EQ(GetScriptManager(manager), S_OK);
    NoxIJournalContext_var context;
    EXPECT_EQ(manager->GetJournalContext(context), E_FAIL) << "no journal is open";

    // Suspending before any start succeeds and doesn't prevent the start that follows. A second
    // start is refused, so recordings don't nest.
    EXPECT_EQ(manager->SuspendJournal(), S_OK);
    EXPECT_EQ(manager->StartJournal(), S_OK);
    EXPECT_EQ(manager->StartJournal(), E_FAIL);
    ASSERT_EQ(manager->GetJournalContext(context), S_OK);
    // The refused empty name must leave no trace: the script checked below has one object line,
    // for "Orbex".
    EXPECT_EQ(context->AddObject("", NoxNew<Named>().get()), E_INVALIDARG);
    EXPECT_EQ(context->AddObject("Orbex", NoxNew<Named>().get()), S_OK);
    Log("Inside");
    EXPECT_EQ(manager->CloseJournal(), S_OK);
    Log("After");

    EXPECT_THAT(users->GetLines(), ElementsAre("OrbexApplication.Before()", "OrbexApplication.After()"));
    std::ostringstream script;
    EXPECT_EQ(manager->WriteJournal(script, "Other"), E_INVALIDARG);
    EXPECT_EQ(manager->WriteJournal(script, NoxIScriptManager::kJournalLanguage), S_OK);
    EXPECT_EQ(script.str(), "' Journalling1\n' Orbex is a Named\nOrbexApplication.Inside()\n");
    // A stream that already has its bad bit set turns the same valid request into E_FAIL.
    script.setstate(std::ios::badbit);
    EXPECT_EQ(manager->WriteJournal(script, NoxIScriptManager::kJournalLanguage), E_FAIL);
    NoxIExecLogEnv::SetJournal(nullptr);
}

TEST(ScriptManager, AManagerThatGoesWhileRecordingGivesTheUsersJournalBack) {
    const auto users = std::make_shared<NoxJournal>();
    NoxIExecLogEnv::SetJournal(users);
    {
        // The handle's scope ends the manager without a CloseJournal, so its destruction alone has
        // to restore the journal.
        NoxIScriptManager_var manager;
        GetScriptManager(manager);
        manager->StartJournal();
        EXPECT_NE(NoxIExecLogEnv::GetJournal(), users);
    }
    EXPECT_EQ(NoxIExecLogEnv::GetJournal(), users);
    EXPECT_TRUE(NoxScriptUtilities::IsMacroRecorderOn());
    NoxIExecLogEnv::SetJournal(nullptr);
    EXPECT_FALSE(NoxScriptUtilities::IsMacroRecorderOn());
}

} // namespace
