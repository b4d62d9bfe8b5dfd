#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgEditor.h"
#include "NoxResources.h"
#include "WidgetTest.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using Tree = WidgetTest;

class Mortal : public NoxDlgFrame {
public:
    Mortal(NoxDialog* parent, const char* name, std::vector<std::string>& deaths)
        : NoxDlgFrame(parent, name), _deaths(deaths) {}
    ~Mortal() override { _deaths.push_back(GetName().Str()); }

private:
    std::vector<std::string>& _deaths;
};

TEST_F(Tree, ChildrenDieOnceAndAfterTheirParent) {
    std::vector<std::string> deaths;
    auto* parent = new Mortal(dialog, "parent", deaths);
    auto* doomed = new Mortal(parent, "doomed", deaths);
    auto* adopted = new Mortal(parent, "adopted", deaths);
    new Mortal(adopted, "grandchild", deaths);
    adopted->SetFather(dialog);

    parent->RequestDelayedDestruction();
    doomed->RequestDelayedDestruction();
    EXPECT_THAT(deaths, IsEmpty());
    Settle();
    EXPECT_THAT(deaths, ElementsAre("parent", "doomed", "adopted", "grandchild"));
    EXPECT_THAT(NoxDialog::GetTopLevelWidgets(), ElementsAre(dialog));
}

TEST_F(Tree, AFatherThatDiesIsOnlyForgotten) {
    auto* father = new NoxCommand(application.get());
    const NoxWeak<NoxDlgPushButton> button = new NoxDlgPushButton(dialog, "Button");
    button->SetFather(father);
    father->RequestDelayedDestruction();
    Settle();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetFather(), nullptr);
    EXPECT_EQ(button->GetParent(), dialog);
}

TEST_F(Tree, ADoomedWidgetGivesWayToItsNamesakeAtOnce) {
    auto* old = new NoxDlgPushButton(dialog, "Button");
    old->RequestDelayedDestruction();
    auto* fresh = new NoxDlgPushButton(dialog, "Button");
    EXPECT_THAT(dialog->GetChildren(), ElementsAre(fresh));
    EXPECT_EQ(NoxDialog::FindWidget("Button"), fresh);
    EXPECT_FALSE(old->Press());
}

TEST_F(Tree, AFrameTakenOutSurvivesItsFormerParentAndCannotEnterItself) {
    auto* holder = new NoxDlgFrame(dialog, "Holder");
    auto* frame = new NoxDlgFrame(holder, "Frame");
    auto* button = new NoxDlgPushButton(frame, "Button");
    frame->SetParent(nullptr);
    holder->RequestDelayedDestruction();
    Settle();

    frame->SetParent(dialog);
    frame->SetParent(button);
    EXPECT_EQ(NoxTakeCheckFailures().size(), 1u);
    EXPECT_TRUE(button->Press());
    EXPECT_THAT(Heard(), ElementsAre("Button:PushActivate"));
}

TEST_F(Tree, AReceiverMayDestroyTheWidgetInTheMiddleOfAGesture) {
    const std::function<void(NoxDialog*)> ends[] = {
        [](NoxDialog* widget) { widget->RequestDelayedDestruction(); },
        [](NoxDialog* widget) { widget->Release(); },
    };
    for (const auto& end : ends) {
        const NoxWeak<NoxDlgEditor> editor = new NoxDlgEditor(dialog, "Editor");
        On(editor.get(), editor->GetModifyNotification(), [&] { end(editor.get()); });
        EXPECT_TRUE(editor->Enter("text"));
        EXPECT_FALSE(editor);
    }
}

TEST_F(Tree, AGestureIsRefusedWhereTheUserCouldNotMakeIt) {
    auto* tabs = new NoxDlgTabContainer(dialog, "Tabs");
    new NoxDlgTabPage(tabs, "First");
    auto* second = new NoxDlgTabPage(tabs, "Second");
    auto* check = new NoxDlgCheckButton(second, "Check");

    EXPECT_EQ(check->Press().GetReason(), R"("Check" is in "Second", which is not in front)");
    second->SetSensitive(false);
    EXPECT_EQ(tabs->Enter("Second").GetReason(), R"("Second" is insensitive)");
    second->SetSensitivity(Sensitivity::Mixed);
    EXPECT_TRUE(tabs->Enter("#1"));
    dialog->SetVisibility(Visibility::Hidden);
    EXPECT_EQ(check->Press().GetReason(), R"("Check" is in "Dialog", which is hidden)");
    EXPECT_FALSE(check->IsChecked());
    dialog->SetVisibility(Visibility::Shown);
    EXPECT_TRUE(check->Press());
    EXPECT_FALSE(tabs->Press());
    EXPECT_THAT(Heard(), ElementsAre("Tabs:TabSelect", "Check:CheckModify"));

    second->RequestDelayedDestruction();
    EXPECT_EQ(tabs->GetValueText(), "First");
}

TEST_F(Tree, ANameMeansTheWidgetWithinTheUsersReach) {
    auto* inner = new NoxDlgDialog(dialog, "Inner");
    auto* item = new NoxDlgPushButton(new NoxDlgFrame(inner, "Frame"), "Swap");
    item->SetTitle("Hide/Show");
    NoxDialog* outerOK = &dialog->GetButton(NoxDlgDialog::Button::OK);

    EXPECT_EQ(NoxDialog::FindWidget("OK"), outerOK);
    inner->SetVisibility(Visibility::Shown);
    EXPECT_EQ(NoxDialog::FindWidget("OK"), &inner->GetButton(NoxDlgDialog::Button::OK));
    EXPECT_EQ(NoxDialog::FindWidget("Dialog/OK"), outerOK);
    EXPECT_EQ(NoxDialog::FindWidget("Inner/Hide/Show"), item);
    for (const char* path : {"", "/", "wap", "Frame/Inner/Swap", "Show"}) {
        EXPECT_EQ(NoxDialog::FindWidget(path), nullptr) << path;
    }
}

TEST_F(Tree, ARectangleThatTheUserGaveWinsOverTheDefault) {
    auto* first = new NoxDlgDialog(dialog, "Options");
    first->SetDefaultRectDimensions(1, 2, 500, 700);
    EXPECT_EQ(first->GetRectDimensions(), (NoxDlgRect{.x = 1, .y = 2, .width = 700, .height = 500}));
    first->SetVisibility(Visibility::Shown);
    EXPECT_TRUE(first->Resize({5, 6, 70, 80}));

    auto* second = new NoxDlgDialog(dialog, "Options");
    second->SetDefaultRectDimensions(1, 2, 500, 700);
    EXPECT_EQ(second->GetRectDimensions(), (NoxDlgRect{5, 6, 70, 80}));
}

class DerivedPage : public NoxDlgFrame {
public:
    using NoxDlgFrame::NoxDlgFrame;

    NoxString GetResourceFilename(int level) const override {
        return level == 0 ? "Derived" : level == 1 ? "Base" : NoxDlgFrame::GetResourceFilename(level - 2);
    }
};

TEST_F(Tree, TextsComeFromTheNearestCatalogThatNamesTheWidget) {
    const std::filesystem::path directory = testing::TempDir() + "widget-texts-" + std::to_string(getpid());
    for (const auto& [file, text] : {
             std::pair{"msgcatalog/Derived.msg", "Title = \"Page\"\nGo.Title = \"Go!\"\nBox.Go.Title = \"Boxed\"\n"},
             {"msgcatalog/Base.msg", "Go.Title = \"Overridden\"\nGo.LongHelp = \"Inherited\"\n"},
             {"rsccatalog/Base.rsc", "Go.Icon = \"I_Go\"\n"},
             {"msgcatalog/Added.msg", "Path.Go.Title = \"Too far\"\nPath.Far.Title = \"Added\"\n"},
         }) {
        std::filesystem::create_directories((directory / file).parent_path());
        std::ofstream(directory / file) << text;
    }
    NoxAddResourceDirectory(directory.string());
    dialog->AddResourcePath("Added", "Path");
    auto* page = new DerivedPage(dialog, "Derived");
    auto* go = new NoxDlgPushButton(new NoxDlgFrame(page, "Frame"), "Go");

    EXPECT_EQ(page->GetTitle(), "Page");
    EXPECT_EQ(go->GetTitle(), "Go!");
    EXPECT_EQ(go->GetLongHelp(), "Inherited");
    EXPECT_EQ(go->GetIconName(), "I_Go");
    EXPECT_EQ((new NoxDlgPushButton(new NoxDlgFrame(page, "Box"), "Go"))->GetTitle(), "Boxed");
    EXPECT_EQ((new NoxDlgLabel(page, "Far"))->GetTitle(), "Added");
    EXPECT_EQ(go->GetParent()->GetTitle(), "Frame");
    EXPECT_EQ(go->GetResource("Missing"), "");
    go->SetTitle("");
    EXPECT_EQ(go->GetTitle(), "");

    NoxRemoveResourceDirectory(directory.string());
    std::filesystem::remove_all(directory);
}

} // namespace
