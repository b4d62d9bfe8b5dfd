#include "FrameTest.h"
#include "NoxDlgDialog.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxEditorPage.h"
#include "NoxEditorTabPage.h"
#include "NoxSettingRepository.h"

#include <memory>

namespace {

using testing::IsEmpty;

/// An editor that overrides nothing it need not.
class PlainEditor final : public NoxEditor {
    NOX_CLASS(PlainEditor, NoxEditor, NoxIUserSettings);

    void BuildEditor(NoxEditorPage* /*page*/) override {}
};

NOX_EDITOR_FACTORY(PlainEditor, IPlainEditorFactory, PlainEditorFactory);

class EditorFrameworkTest : public FrameTest {
protected:
    /// A tab page in the tab container of a window of its own.
    NoxEditorTabPage& MakeTab(const NoxString& name) {
        auto* const tabs = new NoxDlgTabContainer(_window.get(), "container");
        return *new NoxEditorTabPage(tabs, name);
    }

    static void SaveRectangle(unsigned x, unsigned y, unsigned width, unsigned height) {
        NoxSettingRepository& repository = *NoxSettingRepository::GetRepository("SettingsDialog");
        repository.WriteSetting("EditX", x);
        repository.WriteSetting("EditY", y);
        repository.WriteSetting("EditDX", width);
        repository.WriteSetting("EditDY", height);
    }

    /// Width and height, as the page reads them.
    static std::pair<int, int> SizeOf(const NoxEditorTabPage& tab) {
        const NoxDlgRect rect = tab.GetPage()->GetRectDimensions();
        return {rect.width, rect.height};
    }

private:
    NoxHandle<NoxDlgDialog> _window = NoxNew<NoxDlgDialog>(nullptr, "Window");
};

TEST_F(EditorFrameworkTest, AnEditorThatOnlyBuildsAcceptsNothingAndAsksForTheLargePage) {
    PlainEditor editor;
    NoxListValNoxBaseUnknown_var accepted;
    accepted.Append(NoxBaseUnknown_var(&editor));
    const NoxListValNoxBaseUnknown_var selected = accepted;
    editor.ExtractFromSelection(accepted, &selected);
    EXPECT_EQ(accepted.Size(), 0);

    int sizeCode = 1;
    editor.SetEditorSize(sizeCode);
    EXPECT_EQ(sizeCode, 3);
    int repaint = 0;
    EXPECT_EQ(editor.OKToRepaintOnCommit(repaint), S_OK);
    EXPECT_EQ(repaint, 1);
    EXPECT_THAT(editor.GetEditorTitle().Str(), IsEmpty());
    EXPECT_EQ(editor.GetUndoFromEditor(), nullptr);
}

TEST_F(EditorFrameworkTest, ThePageTakesTheSizeOfItsCodeUnlessAWholeRectangleWasSaved) {
    const struct {
        int sizeCode;
        std::pair<int, int> size;
    } defaults[] = {{1, {460, 250}}, {2, {480, 435}}, {3, {480, 435}}};
    for (const auto& [sizeCode, size] : defaults) {
        NoxEditorTabPage& tab = MakeTab("Page");
        tab.SetPageSize(sizeCode);
        EXPECT_EQ(SizeOf(tab), size) << "code " << sizeCode;
        EXPECT_EQ(tab.GetPage()->GetRectDimensions().x, 1);
    }

    SaveRectangle(0, 7, 300, 200);
    NoxEditorTabPage& partial = MakeTab("Partial");
    partial.SetPageSize(1);
    EXPECT_EQ(SizeOf(partial), std::make_pair(460, 250));

    SaveRectangle(30, 40, 300, 200);
    NoxEditorTabPage& saved = MakeTab("Saved");
    saved.SetPageSize(1);
    EXPECT_EQ(SizeOf(saved), std::make_pair(300, 200));
    EXPECT_EQ(saved.GetPage()->GetRectDimensions().y, 1) << "the saved position is not used";
}

TEST_F(EditorFrameworkTest, ATabPageHoldsItsPageAttachedOnAllSides) {
    NoxEditorTabPage& tab = MakeTab("PropContainerPlainEditor");
    NoxEditorPage* const page = tab.GetPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetName(), "ContPropContainerPlainEditor");
    EXPECT_EQ(tab.GetLayout().attachedTo4Sides.get(), page);
    EXPECT_EQ(page->IsBuilt(), ModeYesNo::No);
    EXPECT_EQ(page->GetPageModification(), ModeYesNo::No);

    tab.SetPageRectangle(200, 200, 400, 300);
    EXPECT_EQ(page->GetRectDimensions(), (NoxDlgRect{200, 200, 300, 400}));
}

TEST_F(EditorFrameworkTest, AFactoryMakesItsClassUnderTheInterfacesThatTheClassAnswers) {
    const auto object = NoxNew<PlainEditorFactory>();
    const NoxEditorFactory& factory = *object;
    EXPECT_TRUE(factory.Support("PlainEditor"));
    EXPECT_FALSE(factory.Support("plaineditor"));

    const NoxBaseUnknown_var settings = factory.Create("NoxIUserSettings");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(NoxQuery<NoxIUserSettings>(settings.get()));
    EXPECT_TRUE(settings->GetImpl()->IsAKindOf("PlainEditor"));

    EXPECT_FALSE(factory.Create("NoxIEditProperties")) << "the class does not answer it";
    EXPECT_FALSE(factory.Create("NoSuchInterface"));

    NoxIGenericFactory& generic = *object;
    EXPECT_TRUE(generic.Support(NoxString("PlainEditor")));
    EXPECT_TRUE(generic.Create(NoxString("NoxIUserSettings")));
}

} // namespace
