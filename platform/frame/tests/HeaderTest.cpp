/*
 * Checks command headers: the state and argument of the commands they start, their lookup per
 * editor, and the menus built from them. The echo commands, one for each mode, record the argument
 * they get, and the headers find them by their registered names.
 */
#include "FrameFixture.h"
#include "NoxCheckHeader.h"
#include "NoxCmdAccess.h"
#include "NoxCommandFactory.h"
#include "NoxDlgDocument.h"
#include "NoxDlgMenu.h"

namespace {

// Shared by all echo commands and not reset between tests, so a test that reads it clears it
// first.
std::vector<std::string> arguments;

template <NoxCommandMode kMode>
class Echo final : public NoxCommand {
public:
    explicit Echo(const NoxString* argument) : NoxCommand("Echo", kMode) {
        // The argument must be reachable through the header while the command is being
        // constructed, and be the same object.
        EXPECT_EQ(NoxCommandHeader::GetCurrentArgument().As<NoxString>(), argument);
        arguments.push_back(argument ? argument->Str() : "none");
    }
};

using ExclusiveEcho = Echo<NoxCommandMode::Exclusive>;
using SharedEcho = Echo<NoxCommandMode::Shared>;
using UnstackedEcho = Echo<NoxCommandMode::Unstacked>;

} // namespace

// The alias written here is the name by which the headers below ask for the command.
NOX_REGISTER_COMMAND(ExclusiveEcho);
NOX_REGISTER_COMMAND(SharedEcho);
NOX_REGISTER_COMMAND(UnstackedEcho);

TEST_F(BareFrame, AHeaderKnowsTheStateOfItsCommandAndCanStopIt) {
    Open("A");
    auto* const exclusive = new NoxCommandHeader("Exclusive", "ExclusiveEcho");
    auto* const shared = new NoxCommandHeader("Shared", "SharedEcho");
    auto* const unstacked = new NoxCommandHeader("Unstacked", "UnstackedEcho");
    const auto states = [&] {
        return std::vector{exclusive->GetCmdState(), shared->GetCmdState(), unstacked->GetCmdState()};
    };
    for (NoxCommandHeader* const header : {exclusive, shared, unstacked}) {
        // Stopping before anything has started has no effect, and an unavailable header can still
        // start its command from code.
        header->StopCommand();
        header->BecomeUnavailable();
        header->StartCommand();
    }
    // The shared command suspends the exclusive one, while the unstacked one leaves the shared one
    // active. Once shared stops, the exclusive command is active again.
    EXPECT_THAT(states(), ElementsAre(NoxCmdState::Suspended, NoxCmdState::Active, NoxCmdState::Active));
    shared->StopCommand();
    unstacked->StopCommand();
    EXPECT_THAT(states(), ElementsAre(NoxCmdState::Active, NoxCmdState::None, NoxCmdState::None));

    Open("B");
    EXPECT_EQ(exclusive->GetCmdState(), NoxCmdState::None) << "its command is another editor's";
}

TEST_F(BareFrame, ACheckHeaderPassesAnArgumentOnlyWhenSwitchedOnAndACloneHasItsOwn) {
    arguments.clear();
    auto* const header = new NoxCheckHeader("Check", "UnstackedEcho", "Mine");
    // Sets the check without starting the command, as the two recorded arguments below show.
    NoxAfrCheckHeaderAccessor("Check").SetCheck(true, false);
    // Each start flips the check first: from on to off, which passes no argument, then back to on,
    // which passes "Mine".
    header->StartCommand();
    header->StartCommand();
    EXPECT_THAT(arguments, ElementsAre("none", "Mine"));
    EXPECT_NE(header->Clone()->GetPtrArgument().GetPointer(), header->GetPtrArgument().GetPointer());
}

TEST_F(BareFrame, AnEditorsOwnHeadersComeFirstAndGoWithIt) {
    NoxFrmEditor& first = Open("A");
    const NoxWeak<NoxCommandHeader> firsts = NoxCommandHeader::GetHeaderFromList("EditTranslation");
    Open("B");
    EXPECT_NE(NoxCommandHeader::GetHeaderFromList("EditTranslation"), firsts.get());
    EXPECT_EQ(NoxCommandHeader::GetHeaderFromNoCurrentList("EditTranslation", &first), firsts.get());

    const int current = NoxCommandHeader::GetHeaderCount(NoxHeaderGroup::Current);
    // The first editor has just one header of its own. It is counted beyond the current ones, and
    // so sits at position current + 1.
    EXPECT_EQ(NoxCommandHeader::GetHeaderCount(NoxHeaderGroup::All), current + 1);
    EXPECT_EQ(NoxCommandHeader::GetHeaderFromList(current + 1), firsts.get());
    // Closing the document takes the editor's headers along, though the editor wasn't the current
    // one.
    frame->CloseDocument(*first.GetDocument());
    EXPECT_FALSE(firsts);
}

TEST_F(BareFrame, AMenuShowsWhatItsHeadersAllow) {
    auto* const check = new NoxCheckHeader("Check");
    (new NoxCommandHeader("Locked"))->BecomeUnavailable();
    (new NoxCommandHeader("Hidden"))->SetVisibility(false);
    const auto inner = NoxNew<NoxCmdContainer>("Inner");
    inner->AppendStarter("Hidden");
    const auto outer = NoxNew<NoxCmdContainer>("Outer");
    outer->Append(inner);
    outer->AppendStarter("Locked");
    outer->AppendStarter("Check");

    auto* const bar = new NoxDlgBarMenu(layout.applicationWindow, "Bar");
    const NoxHandle<NoxCmdContainer> copy = outer->Clone();
    copy->CreateCtxMenuRep(bar);
    // Two entries, Locked and Check: an unavailable header still shows but can't be pressed, and
    // the inner menu, whose only starter is hidden, is left out.
    EXPECT_EQ(bar->GetChild(0)->GetChildCount(), 2);
    EXPECT_FALSE(bar->FindDescendant("Locked")->Press());
    EXPECT_TRUE(bar->FindDescendant("Check")->Press());
    EXPECT_TRUE(check->IsChecked());

    // The copy made the menu, so the copy has to remove it.
    copy->DestroyCtxMenuRep();
    EXPECT_EQ(bar->GetChildCount(), 0);
}
