/*
 * Tests the dialog that reorders the children of an object, by moving one up or down or by sorting
 * them, and checks that the list, the tree and the model agree. A command gets its object from a
 * click or from the selection. Refusals and failures are produced by ScriptedMove, an extension on
 * the model objects that the command is told to use by interface identifier; the other tests use
 * the model's own move.
 */
#include "FrameTest.h"
#include "ModelObject.h"
#include "NoxCSO.h"
#include "NoxCommandFactory.h"
#include "NoxCommandSelector.h"
#include "NoxDlgLineList.h"
#include "NoxDlgNotify.h"
#include "NoxFrmEditor.h"
#include "NoxInteraction.h"
#include "NoxRegistration.h"
#include "NoxReorderInterfaces.h"

using testing::ElementsAre;
using testing::IsEmpty;

NOX_DECLARE_INTERFACE(IScriptedMove);

// An interface with its own identifier, so that a command can be pointed at the scripted answers
// while the model's own NoxINavigateObjectMove stays reachable.
class IScriptedMove : public NoxINavigateObjectMove {
    NOX_INTERFACE(IScriptedMove, NoxINavigateObjectMove);
};

/// Moves as the sample model does, and answers what the test says.
class ScriptedMove final : public IScriptedMove {
    NOX_CLASS(ScriptedMove, NoxBaseUnknown, IScriptedMove);

    HRESULT checkResult = S_OK;
    HRESULT moveResult = S_OK;
    NoxListValNoxUnicodeString sorts;

    // The reason is filled in whatever the result; the dialog shows it for E_FAIL but not for
    // E_INVALIDARG.
    HRESULT CheckMove(int, int, const NoxListValNoxBaseUnknown_var&, NoxUnicodeString& reason) override {
        reason = "It is welded.";
        return checkResult;
    }
    HRESULT Move(int from, int to, NoxListValNoxBaseUnknown_var& children) override {
        // The model really moves the child, whatever moveResult says. A scripted failure thus
        // leaves a change behind that has to be undone.
        NoxQuery<NoxINavigateObjectMove>(GetImpl())->Move(from, to, children);
        return moveResult;
    }
    NoxListValNoxUnicodeString GetSortNames() override { return sorts; }
    HRESULT Sort(const NoxUnicodeString&, NoxListValNoxBaseUnknown_var&) override { return E_FAIL; }
};

NOX_BIND_DATA_EXTENSION(IScriptedMove, ScriptedMove, "ModelObject");

namespace {

class ReorderTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Root"
              Box "X" at=-42,-30,0
              Box "Y"
              Box "Z" at=42,30,0)");
    }

    orbex::ModelObject& GetRoot() const { return *NoxCast<orbex::ModelObject>(GetPath("Root")->GetLeaf()); }
    NoxDlgLineList& GetList() const { return *NoxCast<NoxDlgLineList>(&GetWidget("ListChildren")); }

    // The aliases are single letters, so the order reads as one word such as "XYZ". It comes from
    // the model, not from the dialog's list.
    std::string GetModelOrder() const {
        std::string order;
        for (const auto& child : GetRoot().GetChildObjects()) {
            order += child->GetAlias();
        }
        return order;
    }

    bool HasEnded() const {
        return GetEditor().GetCommandSelector()->GetActivatedCommand()->GetName() == "Select" &&
               !NoxDialog::FindWidget("ReorderGraphDlg_");
    }

    void ReorderY() {
        Start("NoxReorderElementGraphCmd");
        Click("Root/Y");
    }

    void ReorderYThroughTheScript() {
        {
            const NoxInteraction interaction;
            const NoxReorderInterfaces interfaces{.move = IID_IScriptedMove};
            // Created directly instead of by Start, so that the interface to use can be passed
            // along. The interaction closes with the block, before the click.
            NoxCreateCommand("NoxReorderElementGraphCmd", &interfaces);
        }
        Click("Root/Y");
    }

    static void ExpectRefusal(const std::string& reason) {
        // Taking the messages empties the list, so this also checks that just one has come since
        // the last call.
        EXPECT_THAT(NoxDlgNotify::TakeMessages(),
                    ElementsAre(NoxDlgNotify::Message{"Warning", "This object cannot be moved.\n" + reason, true}));
    }
};

TEST_F(ReorderTest, AChildMovesAsFarAsEitherEndAndStaysSelected) {
    ReorderY();
    EXPECT_EQ(GetList().GetSelectedLine(), 1);

    PressWidget("btnUp");
    EXPECT_THAT(GetList().GetLineTexts(), ElementsAre("Y", "X", "Z"));
    EXPECT_EQ(GetList().GetSelectedLine(), 0);
    EXPECT_EQ(GetModelOrder(), "YXZ");
    EXPECT_THAT(GetNode("Root")->GetChildren(), ElementsAre(GetNode("Root/Y"), GetNode("Root/X"), GetNode("Root/Z")));
    PressWidget("btnUp");
    ExpectRefusal("It is already at the end of the list.");

    // Two steps down from "YXZ": first "XYZ", then "XZY", with Y last.
    PressWidget("btnDown");
    PressWidget("btnDown");
    EXPECT_EQ(GetList().GetSelectedLine(), 2);
    PressWidget("btnDown");
    ExpectRefusal("It is already at the end of the list.");
    EXPECT_EQ(GetModelOrder(), "XZY");
}

TEST_F(ReorderTest, OkKeepsAllChangesAsOneStepAndCancelTakesThemBack) {
    // Cancel and WindowClose must each give back "XYZ", from which the next round starts. OK comes
    // last because Undo and Redo below work on what it kept.
    for (const char* const button : {"Cancel", "WindowClose", "OK"}) {
        ReorderY();
        PressWidget("btnAlphabetInverse");
        EXPECT_THAT(GetList().GetLineTexts(), ElementsAre("Z", "Y", "X"));
        // After the sort the first line is the one that moves, not Y: Z goes down and "ZYX"
        // becomes "YZX".
        PressWidget("btnDown");
        PressWidget(std::string("ReorderGraphDlg_/") + button);
        EXPECT_TRUE(HasEnded());
        EXPECT_EQ(GetModelOrder(), button == std::string("OK") ? "YZX" : "XYZ") << button;
    }
    // One Undo takes back both the sort and the move.
    Undo();
    EXPECT_EQ(GetModelOrder(), "XYZ");
    Redo();
    EXPECT_EQ(GetModelOrder(), "YZX");
}

TEST_F(ReorderTest, TheSelectionServesAsThePickAndARootHasNoSiblings) {
    Click("Root/Z");
    Start("NoxReorderElementGraphCmd");
    EXPECT_EQ(GetList().GetSelectedLine(), 2);
    PressWidget("ReorderGraphDlg_/Apply");

    PressEscape();
    GetEditor().GetCSO()->AddElement(GetPath("Root").get());
    Start("NoxReorderElementGraphCmd");
    // A root has no father whose children could be reordered, so the command ends at once without
    // a dialog.
    EXPECT_TRUE(HasEnded());

    // This command reorders the children of the selected object itself, so the root that is still
    // selected will do.
    Start("NoxReorderChildrenGraphCmd");
    EXPECT_THAT(GetList().GetLineTexts(), ElementsAre("X", "Y", "Z"));
    EXPECT_EQ(GetList().GetSelectedLine(), 0);
}

TEST_F(ReorderTest, ARefusedMoveSaysWhyAndABrokenOneIsUndoneAtTheEnd) {
    ScriptedMove& father = GetRoot().GetExtension<ScriptedMove>();
    ReorderYThroughTheScript();

    father.checkResult = E_FAIL;
    PressWidget("btnUp");
    ExpectRefusal("It is welded.");
    father.checkResult = E_INVALIDARG;
    PressWidget("btnUp");
    EXPECT_THAT(NoxDlgNotify::TakeMessages(), IsEmpty());
    EXPECT_EQ(GetModelOrder(), "XYZ");

    father.checkResult = S_OK;
    // S_FALSE passes as success in the usual HRESULT test, yet here anything but S_OK counts as a
    // failed move. The model has changed by then, and even OK takes the change back.
    father.moveResult = S_FALSE;
    PressWidget("btnUp");
    ExpectRefusal("The move failed. Every change will be undone when the dialog closes.");
    PressWidget("ReorderGraphDlg_/OK");
    EXPECT_EQ(GetModelOrder(), "XYZ");
}

TEST_F(ReorderTest, TheSortButtonsFollowWhatTheFatherOffers) {
    ReorderYThroughTheScript();
    // With no sort names offered, the button is not there at all.
    EXPECT_EQ(NoxDialog::FindWidget("btnAlphabet"), nullptr);
    PressEscape();

    GetRoot().GetExtension<ScriptedMove>().sorts = {"alphabet"};
    ReorderYThroughTheScript();
    EXPECT_TRUE(GetWidget("btnAlphabet").IsSensitive());
    // With only "alphabet" offered both buttons exist, but the inverse one is greyed out.
    EXPECT_FALSE(GetWidget("btnAlphabetInverse").IsSensitive());
}

} // namespace
