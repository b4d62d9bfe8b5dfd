/*
 * Tests the tree settings below the pages, through three interfaces over one "Tree" repository:
 * the settings interface, its automation twin on the same component, and the access interface of a
 * separate controller. Values are written through one route and read through another, or compared
 * with the raw stored text, so that the encodings, limits and defaults of the routes are held
 * against each other. Further tests cover locks, resets, change events, the journal and the dump
 * mode. The last one checks when the pages are offered.
 */
#include "ControllerTest.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxIApfTreeSettingAtt.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxIniSettingManagment.h"
#include "NoxObject.h"
#include "NoxSysSettingController.h"
#include "OrbexApplication.h"
#include "OrbexTreeVizManipSettingAtt.h"

#include <limits>
#include <memory>

namespace {

using testing::ElementsAre;
using Att = NoxIApfTreeVizManipSettingAtt;
using Twin = OrbexTreeVizManipSettingAtt;
using Access = NoxIApfTreeSettingAtt;

class TreeSettings : public ControllerTest {
protected:
    static std::string Stored(std::string_view key) { return ControllerTest::Stored("Tree", key); }
    // Gives the kind, then the size, as in "0 12"; a key that is not stored reads as "none".
    static std::string StoredSize() { return Stored("LeavesDependant") + ' ' + Stored("LeavesSize"); }

    NoxSettingRepository& tree = Repository("Tree");
    NoxHandle<Att> settings = NoxInstantiateComponent<Att>(Att::kComponent);
    NoxHandle<Twin> twin = NoxQuery<Twin>(settings);
    NoxHandle<Access> access = Obtain<Access>(GetNoxApfTreeSettingCtrl);
};

// A failed read still fills its output, so a caller that ignores the result gets a usable default.
// The structure type counts from 0 in the settings interface and from 1 in the access interface:
// the defaults 0 and 1 are the same type.
TEST_F(TreeSettings, WithNothingStoredEveryReadFailsAndGivesTheDefault) {
    EXPECT_EQ(Get(settings, &Att::GetStructState), FailsWith(0));
    EXPECT_EQ(Get(settings, &Att::GetOrientation), FailsWith(0));
    EXPECT_EQ(Get(settings, &Att::GetLeavesDependant), FailsWith(0));
    EXPECT_EQ(Get(twin, &Twin::get_Size), FailsWith(8));
    EXPECT_EQ(Get(twin, &Twin::get_ShowActivation), FailsWith(kVariantTrue));
    EXPECT_EQ(Get(access, &Access::GetStructState), FailsWith(1));
    EXPECT_EQ(Get(access, &Access::GetDisplayGeometry), FailsWith(0));
    EXPECT_EQ(Get(access, &Access::GetAutoExpand), FailsWith(0));
    EXPECT_EQ(Get(access, &Access::GetArcSelection), FailsWith(1));
    EXPECT_EQ(Get(access, &Access::GetAutoScroll), FailsWith(1));
}

TEST_F(TreeSettings, StoredValuesAreDecodedOrRefused) {
    tree.WriteSetting("StructState", 3);
    EXPECT_EQ(Get(settings, &Att::GetStructState), Gives(2));
    EXPECT_EQ(Get(access, &Access::GetStructState), Gives(3));
    // Stored types run from 1 to 4, so 0 and 5 lie just outside. The lowest int is the value from
    // which one cannot be taken off without overflow.
    for (const int wrong : {0, 5, std::numeric_limits<int>::min()}) {
        tree.WriteSetting("StructState", wrong);
        EXPECT_EQ(Get(settings, &Att::GetStructState), FailsWith(0)) << wrong;
    }
    // SetOrientation(1) stores a capital "H". The small letter is not taken for it: it reads as 0,
    // and as a success, not as a failure.
    tree.WriteSetting("Orientation", "h");
    EXPECT_EQ(Get(settings, &Att::GetOrientation), Gives(0));
    // Cut to a byte, 256 would be 0. The failure with the default 1 shows that the number is
    // refused and not truncated.
    tree.WriteSetting("AutoScroll", 256);
    EXPECT_EQ(Get(settings, &Att::GetAutoScroll), FailsWith(1));
}

TEST_F(TreeSettings, WritesAreEncodedOrRefused) {
    EXPECT_EQ(access->SetStructState(4), S_OK);
    EXPECT_EQ(settings->SetLeavesSize(999), S_OK);
    EXPECT_EQ(settings->SetOrientation(1), S_OK);
    EXPECT_EQ(settings->SetShowNoShow(2), S_OK);
    // The limits follow each interface's own count: 4 is the last type for the access interface
    // but one too many for the settings interface, whose types end at 3. Sizes run from 1 to 999.
    // These calls come after the accepted ones, so the stored texts below also prove that a
    // refusal overwrites nothing.
    EXPECT_THAT((std::vector{settings->SetStructState(4), settings->SetStructState(-1), access->SetStructState(0),
                             access->SetStructState(5), settings->SetLeavesSize(1000), settings->SetLeavesSize(0),
                             settings->SetOrientation(2), settings->SetLeavesDependant(2)}),
                testing::Each(E_FAIL));
    // The flag was given as 2 and is stored as 1. The kind stays "none", since its only write,
    // with 2, was refused.
    EXPECT_THAT((std::vector{Stored("StructState"), StoredSize(), Stored("Orientation"), Stored("ShowNoShow")}),
                ElementsAre("4", "none 999", "H", "1"));
}

TEST_F(TreeSettings, ANegativeSizeIsRepairedWhereItCanBe) {
    // The lowest int has no positive counterpart in an int, so it cannot be repaired and the
    // default 8 is given.
    tree.WriteSetting("LeavesSize", std::numeric_limits<int>::min());
    EXPECT_EQ(Get(settings, &Att::GetLeavesSize), FailsWith(8));
    tree.WriteSetting("LeavesSize", -12);
    EXPECT_EQ(Get(settings, &Att::GetLeavesSize), Gives(12));
    // Reading can write: the -12 has become 12 in the repository, and the kind, which nobody set
    // here, is now stored as 1.
    EXPECT_EQ(StoredSize(), "1 12");
}

// The steps build on each other. An invalid kind, 2, stores nothing. With kind 1 a size of 20 is
// refused, yet the kind has already changed, from "0 12" to "1 12". With kind 1 and size 0 the
// call succeeds and the old 12 is kept. A failure therefore does not mean that nothing was
// written.
TEST_F(TreeSettings, SetSizeWritesTheKindBeforeItLooksAtTheSize) {
    const struct {
        int dependant, size;
        HRESULT result;
        const char* stored;
    } steps[] = {{2, 12, E_FAIL, "none none"}, {0, 12, S_OK, "0 12"}, {1, 20, E_FAIL, "1 12"},
                 {0, 0, E_FAIL, "0 12"},       {1, 0, S_OK, "1 12"},  {0, 1000, E_FAIL, "0 12"}};
    for (const auto& step : steps) {
        EXPECT_EQ(access->SetSize(step.dependant, step.size), step.result) << step.dependant << ' ' << step.size;
        EXPECT_EQ(StoredSize(), step.stored);
    }
}

TEST_F(TreeSettings, TheSizeIsLockedAndResetAsAPair) {
    NoxSettingInfo* array = nullptr;
    int count = 0;
    EXPECT_EQ(access->GetSizeInfo(&array, &count), S_OK);
    // The array comes from the call and belongs to the caller, who must free it with delete[].
    const std::unique_ptr<NoxSettingInfo[]> infos(array);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(infos[1].GetAutomationName(), "SizeType");
    EXPECT_TRUE(infos[1].ApplyLock(true));
    EXPECT_TRUE(infos[1].IsLocked());
    // The lock was applied through the entry named "SizeType", but it is the size attribute that
    // is checked here.
    EXPECT_TRUE(NoxIsLocked(tree.GetLock("LeavesSize")));
    EXPECT_EQ(settings->GetLeavesDependantInfo(nullptr), S_OK);

    access->SetSize(0, 12);
    twin->put_Type(1);
    // Neither an empty list nor "Size" resets anything: "0 12" survives both. Only "SizeType"
    // clears the pair, and the structure type, stored as 2 by put_Type(1), is left alone.
    twin->ResetToAdminValuesByName({});
    twin->ResetToAdminValuesByName({u"Size"});
    EXPECT_EQ(StoredSize(), "0 12");
    twin->ResetToAdminValuesByName({u"SizeType"});
    EXPECT_EQ(StoredSize(), "none none");
    EXPECT_EQ(Stored("StructState"), "2");
}

// Attribute and property names differ, as with DisplayGeometry and DisplayGeomOnScrolling, so each
// row pairs the accessors with both. A wrong pairing would leave the attribute present after the
// reset.
TEST_F(TreeSettings, EachFlagIsWrittenAndResetAloneUnderItsOwnNames) {
    const struct {
        HRESULT (Access::*set)(const unsigned char&);
        HRESULT (Access::*get)(unsigned char*);
        const char* attribute;
        const char16_t* property;
    } flags[] = {
        {&Access::SetShowNoShow, &Access::GetShowNoShow, "ShowNoShow", u"ShowActivation"},
        {&Access::SetDisplayGeometry, &Access::GetDisplayGeometry, "DisplayGeometry", u"DisplayGeomOnScrolling"},
        {&Access::SetAutoExpand, &Access::GetAutoExpand, "AutoExpand", u"AutoExpandActivation"},
        {&Access::SetArcSelection, &Access::GetArcSelection, "ArcSelection", u"ArcSelectionActivation"},
        {&Access::SetAutoScroll, &Access::GetAutoScroll, "AutoScroll", u"AutoScrollActivation"},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.attribute);
        (*access.*flag.set)(1);
        EXPECT_EQ(Stored(flag.attribute), "1");
        EXPECT_EQ(Get(access, flag.get), Gives(1));
        twin->ResetToAdminValuesByName({flag.property});
        EXPECT_FALSE(tree.IsPresent(flag.attribute));
    }
}

TEST_F(TreeSettings, AScriptReachesTheApplicationWhileOneRuns) {
    OrbexBase_var none;
    // Must be asked before the frame below exists, since the failure depends on there being no
    // application.
    EXPECT_EQ(twin->get_Application(none), E_FAIL);

    NoxApplicationFrame frame("test");
    OrbexBase_var application;
    OrbexBase_var parent;
    const std::vector<std::string>& journal = StartJournal();
    EXPECT_EQ(twin->get_Application(application), S_OK);
    EXPECT_EQ(twin->get_Parent(parent), S_OK);
    EXPECT_TRUE(NoxSameObject(parent.get(), &frame));
    EXPECT_TRUE(NoxQuery<OrbexApplication>(application));
    EXPECT_THAT(journal, ElementsAre("OrbexTreeVizManipSettingAtt.get_Application() ' method 40",
                                     "OrbexTreeVizManipSettingAtt.get_Parent() ' method 41"));
}

TEST_F(TreeSettings, TheAdministratorsLockRefusesAScript) {
    Administer("Tree", "\"AutoScroll\" int = 0\nlock \"AutoScroll\"");
    EXPECT_EQ(twin->put_AutoScrollActivation(kVariantTrue), E_FAIL);
    EXPECT_EQ(twin->SetAutoScrollActivationLock(kVariantFalse), E_FAIL);
    // The read succeeds with the administrator's 0, unlike the failing read of a value that is
    // stored nowhere.
    EXPECT_EQ(Get(twin, &Twin::get_AutoScrollActivation), Gives(kVariantFalse));
}

// The changes come through the automation interface, directly through the repository and through a
// rollback on the other controller. Each is heard once, with the settings component as publisher.
TEST_F(TreeSettings, ASubscriberHearsChangesAndRollbacksByAnyRoute) {
    std::vector<std::string> heard;
    NoxEventSubscriber subscriber;
    const auto controller = NoxInstantiateComponent<OrbexSettingController>(Att::kComponent);
    AddCallback(&subscriber, controller.get(), NoxSysSettingController::SettingCtrl_Updated(),
                [&](const NoxEvent& event) {
                    EXPECT_TRUE(NoxSameObject(event.publisher, settings.get()));
                    // The value is read inside the callback, which shows that the repository has
                    // already changed when the event goes out. After the rollback it is "none", as
                    // nothing was committed.
                    heard.push_back(Stored("AutoExpand"));
                });
    twin->put_AutoExpandActivation(kVariantTrue);
    tree.WriteSetting("AutoExpand", 0);
    Obtain<NoxIIniSettingManagment>(GetNoxApfTreeSettingCtrl)->Rollback();
    EXPECT_THAT(heard, ElementsAre("1", "0", "none"));
}

TEST_F(TreeSettings, ACallIsJournaledBeforeThoseThatItCauses) {
    NoxEventSubscriber subscriber;
    // The nested call runs while the outer one is still at work, yet is journaled after it. Its
    // size 0 is refused, so it appears as failed. The 2 is journaled as True, and the read of the
    // flag leaves no entry.
    AddCallback(&subscriber, twin.get(), NoxSysSettingController::SettingCtrl_Updated(), [&] { twin->put_Size(0); });
    const std::vector<std::string>& journal = StartJournal();
    access->SetAutoScroll(2);
    Get(access, &Access::GetAutoScroll);
    OrbexBase_var item;
    twin->GetItem(u"OrbexSettingController", item);
    EXPECT_TRUE(NoxSameObject(item.get(), twin.get()));
    EXPECT_THAT(journal, ElementsAre("OrbexTreeVizManipSettingAtt.put_AutoScrollActivation(True) ' method 32",
                                     "OrbexTreeVizManipSettingAtt.put_Size(0) ' method 14 failed with 0x80004005",
                                     "OrbexTreeVizManipSettingAtt.GetItem(\"OrbexSettingController\") ' method 44"));
}

TEST_F(TreeSettings, ADumpJournalsWhatAResetCoversAndChangesNothing) {
    Administer("Tree", "\"Orientation\" text = \"V\"");
    twin->put_Size(12);
    const std::vector<std::string>& journal = StartJournal();
    NoxSysSettingController::SetDumpMode(true);
    NoxIExecLogEnv::LogForbidden();
    // In dump mode every one of these calls reports success without acting. The reset by name
    // accounts for the first journal entry and the full reset for the other two; put_Size(5)
    // leaves neither an entry nor a value.
    EXPECT_THAT((std::vector{twin->ResetToAdminValuesByName({u"SizeType"}), twin->put_Size(5), twin->SaveRepository(),
                             twin->Commit(), twin->Rollback(), tree.ResetToAdminValues()}),
                testing::Each(S_OK));
    NoxIExecLogEnv::LogAuthorized();
    NoxSysSettingController::SetDumpMode(false);

    EXPECT_THAT(journal, ElementsAre(R"(OrbexSettingRepository("Tree").PutAttr("LeavesSize", 12))",
                                     R"(OrbexSettingRepository("Tree").PutAttr("LeavesSize", 12))",
                                     R"(OrbexSettingRepository("Tree").PutAttr("Orientation", "V"))"));
    EXPECT_EQ(Stored("LeavesSize"), "12");
    // Outside the dump the rollback is real. It removes the 12, so the Commit made during the dump
    // had committed nothing.
    tree.Rollback();
    EXPECT_EQ(Stored("LeavesSize"), "none");
}

TEST(TreePages, AreOfferedInAllButTheSimplestLook) {
    // Without an application the pages are offered. With one, only class 1 at look level 1 hides
    // them.
    EXPECT_EQ(NoxPreCondTreeSettings(), 1);
    NoxInteractiveApplication application("test");
    // The first row names std::array so that the element type can be deduced; the plain braces of
    // the others are then converted to it.
    for (const auto& [uiClass, look, offered] : {std::array{1, 1, 0}, {1, 2, 1}, {2, 1, 1}}) {
        application.SetUIClass(uiClass);
        application.SetL1LookLevel(look);
        EXPECT_EQ(NoxPreCondTreeSettings(), offered);
    }
}

} // namespace
