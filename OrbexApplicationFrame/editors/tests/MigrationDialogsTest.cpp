#include "FrameTest.h"
#include "NoxApplicationFrame.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxMigrOptionsDialog.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxResources.h"
#include "NoxSaveOptionsDialog.h"
#include "NoxSettingRepository.h"
#include "NoxWeak.h"

#include <filesystem>
#include <fstream>
#include <list>

namespace {

using testing::ElementsAre;

/// What the pages were asked, in order: "A.Build", "B.Commit".
std::vector<std::string> calls;

template <class Self>
class LoggingPage : public NoxEditor {
public:
    void BuildEditor(NoxEditorPage* /*page*/) override { Log("Build"); }
    void SetUserSettingsValue(NoxSettingRepository* /*repository*/) override { Log("Set"); }
    void CommitModification(NoxSettingRepository* repository) override {
        Log(repository == NoxSettingRepository::GetRepository("Interoperability") ? "Commit" : "Commit elsewhere");
    }
    void CancelModification(NoxSettingRepository* /*repository*/) override { Log("Cancel"); }
    void CloseWindowFromEditor() override { Log("Close"); }
    using NoxEditor::CancelModification;
    using NoxEditor::CommitModification;

private:
    static void Log(std::string_view call) { calls.push_back(std::string(Self::kShortName) + "." + std::string(call)); }
};

#define TEST_OPTIONS_PAGE(Name, Short)                                                                                 \
    class Name final : public LoggingPage<Name> {                                                                      \
        NOX_CLASS(Name, NoxEditor, NoxIUserSettings);                                                                  \
        static constexpr std::string_view kShortName = Short;                                                          \
    };                                                                                                                 \
    NOX_DECLARE_INTERFACE(I##Name##Factory);                                                                           \
    class I##Name##Factory : public virtual NoxIGenericFactory {                                                       \
        NOX_INTERFACE(I##Name##Factory, NoxIGenericFactory);                                                           \
    };                                                                                                                 \
    class Name##Factory final : public NoxEditorFactoryOf<Name, I##Name##Factory> {                                    \
        NOX_CLASS(Name##Factory, NoxEditorFactory, I##Name##Factory);                                                  \
    }

TEST_OPTIONS_PAGE(MigrationPageA, "A");
TEST_OPTIONS_PAGE(MigrationPageB, "B");
/// One of the pages that both dialogs show without a list of their own.
TEST_OPTIONS_PAGE(NoxDrawingMigrationSettings, "Drawing");

class MigrationDialogsTest : public FrameTest {
protected:
    MigrationDialogsTest() {
        Open(R"(Part "Frame")");
        const std::string catalogs = GetScratchPath("rsccatalog");
        std::filesystem::create_directory(catalogs);
        for (const std::string_view page : {"MigrationPageA", "MigrationPageB", "NoxDrawingMigrationSettings"}) {
            std::ofstream(catalogs + "/" + std::string(page) + ".rsc") << "TabPage.SolutionName = \"General\"\n";
        }
        NoxAddResourceDirectory(GetScratchPath(""));
        Add<MigrationPageA, IMigrationPageAFactory, MigrationPageAFactory>();
        Add<MigrationPageB, IMigrationPageBFactory, MigrationPageBFactory>();
        Add<NoxDrawingMigrationSettings, INoxDrawingMigrationSettingsFactory, NoxDrawingMigrationSettingsFactory>();
        calls.clear();
    }

    void TearDown() override {
        NoxRemoveResourceDirectory(GetScratchPath(""));
        FrameTest::TearDown();
    }

    template <class Dialog, class... Arguments>
    static NoxWeak<Dialog> Show(Arguments... arguments) {
        auto* const dialog = new Dialog(NoxApplicationFrame::GetFrame()->GetMainWindow(), "Batch", arguments...);
        dialog->SetVisibility(NoxDialog::Visibility::Shown);
        return dialog;
    }

    static std::vector<std::string> Tabs(const NoxDialog& dialog) {
        std::vector<std::string> names;
        for (const NoxDlgTabPage* const page :
             NoxCast<NoxDlgTabContainer>(dialog.FindDescendant("container"))->GetPages()) {
            names.push_back(page->GetName().Str());
        }
        return names;
    }

    static NoxSettingRepository& Interoperability() { return *NoxSettingRepository::GetRepository("Interoperability"); }

private:
    template <class Editor, class FactoryInterface, class Factory>
    void Add() {
        _pages.emplace_back(NoxOptionsPage<Editor, FactoryInterface, Factory>{});
    }

    std::list<NoxOptionsPageRegistration> _pages;
};

TEST_F(MigrationDialogsTest, ATabShowsThePageOfItsOwnClassAndBuildsItTheFirstTime) {
    const NoxWeak<NoxMigrOptionsDialog> dialog =
        Show<NoxMigrOptionsDialog>(0ULL, NoxListValNoxString{"NoSuchPage", "MigrationPageA", "MigrationPageB"});
    EXPECT_THAT(Tabs(*dialog.get()), ElementsAre("PropContainerMigrationPageA", "PropContainerMigrationPageB"));
    EXPECT_EQ(dialog->GetTitle(), "Batch Options");
    const NoxDlgRect rect = dialog->GetRectDimensions();
    EXPECT_EQ(std::make_tuple(rect.x, rect.y, rect.height, rect.width), std::make_tuple(250, 250, 500, 700));
    EXPECT_THAT(calls, ElementsAre("A.Build", "A.Set"));

    calls.clear();
    Execute(".set Batch/container PropContainerMigrationPageB");
    EXPECT_THAT(calls, ElementsAre("A.Close", "B.Build", "B.Set")) << "the second tab is the third class's";
    calls.clear();
    Execute(".set Batch/container PropContainerMigrationPageA");
    EXPECT_THAT(calls, ElementsAre("B.Close", "A.Set")) << "built once";
}

TEST_F(MigrationDialogsTest, ClosingTheWindowCommitsEveryListedPageAndTheRepository) {
    const NoxWeak<NoxMigrOptionsDialog> dialog =
        Show<NoxMigrOptionsDialog>(0ULL, NoxListValNoxString{"MigrationPageA", "MigrationPageB"});
    Interoperability().WriteSetting("Kept", 1);
    calls.clear();
    dialog->PressWindowClose();
    EXPECT_THAT(calls, ElementsAre("A.Close", "A.Commit", "B.Commit")) << "B was never shown";
    Interoperability().Rollback();
    EXPECT_EQ(Interoperability().ReadSettingOr("Kept", 0), 1);
    Execute(".print settled");
    EXPECT_FALSE(dialog);
}

TEST_F(MigrationDialogsTest, CancelRollsThePagesBackAndLeavesTheRepositoryUncommitted) {
    const NoxWeak<NoxMigrOptionsDialog> dialog =
        Show<NoxMigrOptionsDialog>(0ULL, NoxListValNoxString{"MigrationPageA", "MigrationPageB"});
    Interoperability().WriteSetting("Dropped", 1);
    calls.clear();
    Execute(".press Batch/Cancel");
    EXPECT_THAT(calls, ElementsAre("A.Close", "A.Cancel", "B.Cancel"));
    Interoperability().Rollback();
    EXPECT_FALSE(Interoperability().IsPresent("Dropped"));
    EXPECT_FALSE(dialog);
}

TEST_F(MigrationDialogsTest, WithoutAListTheMigrationPagesAreLookedUpAndTheMissingOnesSkipped) {
    const NoxWeak<NoxMigrOptionsDialog> dialog = Show<NoxMigrOptionsDialog>(0ULL, NoxListValNoxString{});
    EXPECT_THAT(Tabs(*dialog.get()), ElementsAre("PropContainerNoxDrawingMigrationSettings"));
    Execute(".press Batch/OK");
    EXPECT_THAT(calls, ElementsAre("Drawing.Build", "Drawing.Set", "Drawing.Close", "Drawing.Commit"));
    EXPECT_FALSE(dialog);
}

TEST_F(MigrationDialogsTest, TheSaveDialogClosesWithoutCommittingOrCancelling) {
    for (const std::string_view button : {"OK", "Cancel"}) {
        calls.clear();
        const NoxWeak<NoxSaveOptionsDialog> dialog = Show<NoxSaveOptionsDialog>(NoxString(), 0ULL);
        EXPECT_THAT(Tabs(*dialog.get()), ElementsAre("PropContainerNoxDrawingMigrationSettings"));
        EXPECT_EQ(dialog->GetTitle(), "Options");
        Execute(".press Batch/" + std::string(button));
        EXPECT_THAT(calls, ElementsAre("Drawing.Build", "Drawing.Set")) << button;
        EXPECT_FALSE(dialog) << button;
    }
}

} // namespace
