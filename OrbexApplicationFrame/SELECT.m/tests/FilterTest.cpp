/*
 * Checks how selection filters shorten, refuse or pass what a click picks, and how they differ
 * between a click and a double click. Two filters are bound to workbenches by name and record into
 * global vectors what they are asked. Other tests turn on the product filter and the assemblies
 * workbench by their commands and read the selection. The last ones follow the ways by which a
 * filter is set, the adaptor and the check header.
 */
#include "NoxApfFilteredSelectionAdaptor.h"
#include "NoxFilterCheckHeader.h"
#include "NoxICustomFilteredSelection.h"
#include "NoxIProduct.h"
#include "NoxRegistration.h"
#include "NoxWorkbenchServices.h"
#include "SelectFixture.h"

using testing::StartsWith;

namespace {

// Filled by the second look of AllButA, one entry for each path that gets that far.
std::vector<NoxFilterMode> modes;

/// Refuses, in its second look, whatever lies in the object "A".
class AllButA final : public virtual NoxBaseUnknown, public NoxICustomFilteredSelection {
    NOX_CLASS(AllButA, NoxBaseUnknown, NoxICustomFilteredSelection);

    NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path) override { return path; }
    NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode) override {
        // Asked from inside the filter, because the mode has a meaning only while one runs;
        // afterwards it is Outside.
        modes.push_back(NoxWorkbenchServices::NoxAfrGetSelectionModeForFilter());
        // The slash at the end limits this to what lies below A: "Assembly/A/Face.1" is refused,
        // "Assembly/A" itself is not.
        return orbex::GetPathNames(*path).starts_with("Assembly/A/") ? nullptr : path;
    }
};

std::vector<IID> types;

class TypeRecorder final : public NoxIFilteredSelection {
    NOX_CLASS(TypeRecorder, NoxBaseUnknown, NoxIFilteredSelection);

    HRESULT SetTypeFilter(const IID* type) override {
        // Copies the type, since the pointer is the caller's.
        types.push_back(*type);
        return S_OK;
    }
    HRESULT GetTypeFilter(IID*) override { return E_NOTIMPL; }
    HRESULT SetQueryFilter(const NoxUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetQueryFilter(NoxUnicodeString&) override { return E_NOTIMPL; }
};

class CountingHeader final : public NoxCommandHeader {
public:
    using NoxCommandHeader::NoxCommandHeader;
    // Counts the request and starts nothing, so the selection stays as the double click left it.
    void StartCommand() override { ++starts; }

    int starts = 0;
};

} // namespace

NOX_BIND_CODE_EXTENSION(NoxICustomFilteredSelection, AllButA, "Choosy_selection");
NOX_BIND_CODE_EXTENSION(NoxIFilteredSelection, TypeRecorder, "Typed_selection");

TEST_F(SelectTest, AFilterShortensAPickButNotWhatIsEdited) {
    // Carries the name of the header that a double click starts, and belongs to this editor, so
    // the request ends up in the counter.
    auto* const activate = new CountingHeader("FrmActivate");
    activate->SetEditor(&GetEditor());

    Click(kA);
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
    EXPECT_EQ(NoxCast<NoxPathElement>(GetEditor().GetCSO()->GetElement(1))->GetPickMark(), NoxPickMark::Shortened);

    DoubleClick(kA);
    // The click gave A, but the double click gives the face below it: for editing, the path is not
    // shortened.
    EXPECT_THAT(GetSelection(), ElementsAre(StartsWith("Assembly/A/Face.")));
    EXPECT_EQ(activate->starts, 1);
}

TEST_F(SelectTest, WhatAFilterRefusesIsAsGoodAsEmptySpace) {
    EnterWorkshop("Choosy");
    DoubleClick(kB);
    // One double click has the filter asked twice, first as a pick and then as an edit.
    EXPECT_THAT(modes, ElementsAre(NoxFilterMode::Pick, NoxFilterMode::Edit));
    EXPECT_EQ(NoxWorkbenchServices::NoxAfrGetSelectionModeForFilter(), NoxFilterMode::Outside);
    RightClick(kA);
    // The right click on A changes nothing, as in empty space, so B stays selected. The double
    // click that follows empties the selection.
    EXPECT_THAT(GetSelection(), ElementsAre(StartsWith(kB)));
    DoubleClick(kA);
    EXPECT_THAT(GetSelection(), IsEmpty());
}

TEST_F(SelectTest, TheTypeFilterPrefersProductsUnlessTheWorkbenchHasItsOwnFilter) {
    Start("ProductFilter");
    Click(kScrew);
    EXPECT_THAT(GetSelection(), ElementsAre(kScrew));

    Start("AssembliesWorkbench");
    Click(kScrew);
    EXPECT_THAT(GetSelection(), ElementsAre("Assembly/Bracket"));
    Click(kA);
    // A belongs to no assembly, so this workbench's filter leaves nothing of it to select.
    EXPECT_THAT(GetSelection(), IsEmpty());

    Start("ProductFilter");
    Click(kScrew);
    // The second start of the same command turns the product filter off, and the pick reaches down
    // to the face.
    EXPECT_THAT(GetSelection(), ElementsAre(StartsWith("Assembly/Bracket/Screw/Face.")));
}

TEST_F(SelectTest, AWorkbenchEnteredFromAnotherDocumentAppliesOnComingBack) {
    Open("Part \"O\"\n  Box \"Other\"");
    Start("AssembliesWorkbench");
    // Closes the document in which the workbench was entered, which brings back the first one with
    // that workbench's filter in force.
    GetSession().Close(GetEditor());
    Click(kA);
    EXPECT_THAT(GetSelection(), ElementsAre(StartsWith("Assembly/A/Face.")));
}

TEST_F(SelectTest, TheAdaptorsSettersRestartTheCommandEvenWhenItIsSuspended) {
    NoxApfFilteredSelectionAdaptor adaptor;
    const std::function<HRESULT()> setters[] = {[&] { return adaptor.SetQueryFilter("ignored"); },
                                                [&] { return adaptor.SetTypeFilter(nullptr); }};
    for (const auto& set : setters) {
        const NoxWeak<NoxCommand> select = GetActiveCommand();
        {
            const NoxInteraction interaction;
            // A shared command on top suspends Select. The setter must reach it all the same: the
            // old one dies and a new one is active.
            new NoxCommand("Cover", NoxCommandMode::Shared);
        }
        EXPECT_EQ(set(), S_OK);
        EXPECT_FALSE(select);
        EXPECT_EQ(GetActiveCommand()->GetName(), "Select");
    }
}

TEST_F(SelectTest, TheTypeHeaderTellsTheWorkshopsFilterIfThereIsOne) {
    auto* const header = new NoxTypeFilterCheckHeader("Filter", IID_NoxIProduct, "Mine");
    EnterWorkshop("Unfiltered");
    // This workbench has no filter to tell, so the call leaves no entry in the list.
    header->SetCheck(true, true);
    EnterWorkshop("Typed");
    header->SetCheck(false, true);
    header->SetCheck(true, true);
    // Unchecking passes on IUnknown, which every object has and which therefore restricts nothing;
    // checking passes on the header's own type.
    EXPECT_THAT(types, ElementsAre(IID_IUnknown, IID_NoxIProduct));

    // The given prefix is used for the first two names, and the third is the common one that ends
    // the list.
    EXPECT_EQ(header->GetResourceFile(0), "MineTypeFilterCH");
    EXPECT_EQ(header->GetResourceFile(1), "MineFilterCheckHeader");
    EXPECT_EQ(header->GetResourceFile(2), "NoxCheckHeader");
    EXPECT_FALSE(NoxCommandHeader::GetHeaderFromList("ApfTypeFilterCheckHeader")->IsVisible());
}
