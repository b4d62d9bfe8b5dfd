/*
 * Right-clicks objects and checks which contextual menu opens, what choosing or leaving it does,
 * and when it disappears. SetMenu fills an object's own menu adapter, and GetMenu reads the names
 * of the entries in the open menu. Selection, menu and active command affect one another, so the
 * tests also look at the selection and at the commands started.
 */
#include "NoxCommandHeader.h"
#include "NoxDlgMenu.h"
#include "NoxExtIContextualMenu.h"
#include "NoxFrmSwitches.h"
#include "NoxNavigWndMenuItem.h"
#include "NoxSelectNotifications.h"
#include "SelectFixture.h"

namespace {

class MenuTest : public SelectTest {
protected:
    /// Without the items that the window adds, nor the hide/show entry that begins the menu of any UI-active object.
    static std::vector<std::string> GetMenu() {
        // The list is empty both when no menu is open and when an open one has only the items left
        // out here. Tests that must know the difference ask GetOpen.
        std::vector<std::string> names;
        if (const NoxDlgContextualMenu* const menu = NoxDlgContextualMenu::GetOpen()) {
            for (const NoxDialog* const item : menu->GetChildren()) {
                // A menu holds no null child; the analyzer guesses one from the cast.
                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                if (!dynamic_cast<const NoxNavigWndMenuItem*>(item) && item->GetName() != "NoxCmdShow") {
                    names.push_back(item->GetName().Str());
                }
            }
        }
        return names;
    }

    /// Gives an object a menu of its own in place of the workbench's. An empty name is a separator.
    void SetMenu(const char* object, std::initializer_list<std::string_view> entries) {
        auto& menu = *NoxCast<NoxExtIContextualMenu>(GetPath(object)->FindElement<NoxIContextualMenu>().get());
        // The fresh adapter drops entries from an earlier call. The container must be fetched
        // after this, since it belongs to the adapter's new state.
        menu = NoxExtIContextualMenu();
        NoxCmdContainer* container = nullptr;
        menu.GetContextualMenu(container);
        for (const std::string_view entry : entries) {
            entry.empty() ? container->AppendSeparator() : container->AppendStarter(entry);
        }
    }

    const std::vector<std::string> kEditorsMenu = {"ConicView", "CylindricView", "ReverseView"};
    const std::vector<std::string> kSolidsMenu = {"FrmActivate", "ReverseView"};
};

} // namespace

TEST_F(MenuTest, ARightClickOutsideTheSelectionReplacesItAndShowsTheObjectsMenu) {
    // An entry appears only if a header of its name exists, as "Missing" shows below.
    new NoxCommandHeader("Cut");
    new NoxCommandHeader("Copy");
    SetMenu(kC, {"Cut", "", "", "Copy"});
    Click(kA);
    Click(kB, kControl);
    RightClick(kC);
    EXPECT_THAT(GetSelection(), ElementsAre(kC));
    EXPECT_THAT(GetMenu(), ElementsAre("Cut", "Separator", "Copy"));

    // The first separator stays because the hide/show entry, which GetMenu leaves out, stands
    // before it. The second has nothing visible between itself and the first, so the two become
    // one.
    SetMenu(kC, {"", "Missing", "", "Cut"});
    RightClick(kC);
    EXPECT_THAT(GetMenu(), ElementsAre("Separator", "Cut")) << "an entry that shows nothing separates nothing";
}

TEST_F(MenuTest, SeveralObjectsShareAMenuOnlyWhenTheyAreFewAndOfOneClass) {
    Click(kA);
    Click(kB, kControl);
    RightClick(kB);
    EXPECT_THAT(GetSelection(), ElementsAre(kA, kB));
    EXPECT_EQ(GetMenu(), kSolidsMenu);

    // Two objects are now more than the limit, so the editor's menu comes instead.
    NoxSetMaxSelectionMove(1);
    RightClick(kB);
    EXPECT_EQ(GetMenu(), kEditorsMenu);

    NoxSetMaxSelectionMove(3);
    // Three objects are within the limit of 3, but the bracket is of another class than the two
    // solids.
    GetEditor().GetCSO()->AddElement(GetPath("Assembly/Bracket").get());
    RightClick(kB);
    EXPECT_EQ(GetMenu(), kEditorsMenu);
}

TEST_F(MenuTest, AMenuDoesNotReachIntoAComponentBelowItsObject) {
    Open(R"(
        Assembly "Top"
          Line "Own" at=-20,-20,0 size=0,0,20
          Part "Inner" at=20,20,0
            Line "Line" size=0,0,20)");
    // "Own" lies directly in the active object and gets a menu of its own. The other line lies
    // inside the component "Inner", so only the editor's menu comes.
    RightClick("Top/Own");
    EXPECT_THAT(GetMenu(), ElementsAre("FrmActivate"));
    RightClick("Top/Inner/Line");
    EXPECT_EQ(GetMenu(), kEditorsMenu);
}

TEST_F(MenuTest, ChoosingAnItemStartsItsCommandAndTheMenuGoesHoweverItEnds) {
    int ready = 0;
    NoxEventSubscriber subscriber;
    // The callback sits on the command that is active before the menu opens, and counts how often
    // it becomes ready again.
    AddCallback(&subscriber, GetActiveCommand(), NoxSelectEndActivate::ClassName(), [&] { ++ready; });

    RightClick(kScrew);
    PressEscape();
    EXPECT_THAT(GetMenu(), IsEmpty());
    EXPECT_THAT(GetSelection(), ElementsAre(kScrew));
    EXPECT_EQ(ready, 1);

    RightClick(kScrew);
    PressWidget("Activate");
    EXPECT_EQ(orbex::GetPathNames(GetEditor().GetActivePath()), "Assembly/Bracket");

    // The menu must also go when another command starts, another document opens or its editor
    // closes, none of which chooses an item.
    RightClick(kScrew);
    Start("NoxSelect");
    EXPECT_EQ(NoxDlgContextualMenu::GetOpen(), nullptr);

    RightClick(kScrew);
    Open("Part \"O\"\n  Box \"Other\"");
    EXPECT_EQ(NoxDlgContextualMenu::GetOpen(), nullptr);

    RightClick("O/Other");
    GetSession().Close(GetEditor());
    EXPECT_EQ(NoxDlgContextualMenu::GetOpen(), nullptr);
}

TEST_F(MenuTest, TheFramesFlagIsUpWhileTheMenuIsFilled) {
    std::vector<bool> flags;
    NoxEventSubscriber subscriber;
    AddCallback(&subscriber, GetEditor().GetCSO(), NoxCSOChangeNotification::ClassName(),
                [&] { flags.push_back(NoxFrmCtxMenu); });
    RightClick(kA);
    PressEscape();
    PressEscape();
    EXPECT_THAT(flags, ElementsAre(true, false));
}

TEST_F(MenuTest, HeadersThatTheApplicationLacksAreDoneWithout) {
    // Headers of these names that belong to another editor cannot be found from this one.
    NoxFrmEditor& other = Open("Part \"O\"\n  Box \"Other\"");
    Open("Part \"M\"\n  Box \"Mine\"");
    for (const char* const id : {"FrmActivate", "EditTranslation"}) {
        NoxCommandHeader::GetHeaderFromList(id)->SetEditor(&other);
    }
    // Select starts anew after the headers have gone to the other editor, so it has to manage
    // without them from its start.
    Start("Select");
    RightClick("M/Mine");
    PressEscape();
    DoubleClick("M/Mine");
    EXPECT_THAT(GetSelection(), ElementsAre(testing::StartsWith("M/Mine/Face.")));
}

TEST_F(MenuTest, ACopiedAdapterHasAContainerOfItsOwn) {
    auto original = NoxNew<NoxExtIContextualMenu>();
    NoxCmdContainer* container = nullptr;
    original->GetContextualMenu(container);
    container->AppendStarter("Mine");

    NoxExtIContextualMenu copy = *original;
    // Added after the copy was made, this entry must not show up in it. The original is then
    // destroyed, so a container shared with the copy would be gone as well.
    container->AppendStarter("Later");
    original.reset();
    copy.GetContextualMenu(container);
    EXPECT_EQ(container->GetChildren().back()->GetName(), "Mine");
}
