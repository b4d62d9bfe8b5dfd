/*
 * Finds what limits picking by asking for a filter interface on a late type named after the
 * current workbench or workshop. A custom filter is looked for first; the type filter counts only
 * when there is none and its check header is ticked.
 */
#include "WorkbenchFilters.h"

#include "NoxApplicationFrame.h"
#include "NoxCmdWorkshop.h"
#include "NoxFilterCheckHeader.h"
#include "NoxObject.h"

namespace nox::select {

namespace {

template <class Filter>
NoxHandle<Filter> FindFilterOf(const NoxString& owner) {
    return owner.IsEmpty() ? nullptr : NoxQueryLateType<Filter>(owner + "_selection");
}

NoxICustomFilteredSelection_var FindCustomFilter() {
    const NoxCmdWorkshop* const workshop = NoxCmdWorkshop::GetCurrent();
    if (!workshop) {
        return nullptr;
    }
    const NoxCmdWorkbench* const workbench = workshop->GetCurrentWorkbench();
    // The workshop's name serves only when no workbench is current. A current workbench without a
    // filter does not fall back to it.
    return FindFilterOf<NoxICustomFilteredSelection>(workbench ? workbench->GetName() : workshop->GetName());
}

// Takes two lookups in the same editor: the header with the fixed id holds the id of the real
// check header. If either is missing, the filter counts as off.
bool IsTypeFilterChecked(const NoxFrmEditor* editor) {
    const auto* const pointer = NoxCast<NoxTypeFilterCheckIDHeader>(
        NoxCommandHeader::GetHeaderFromNoCurrentList(NoxTypeFilterCheckIDHeader::kId, editor));
    if (!pointer) {
        return false;
    }
    const auto* const header = NoxCast<NoxTypeFilterCheckHeader>(
        NoxCommandHeader::GetHeaderFromNoCurrentList(pointer->GetFilterHeaderId(), editor));
    return header && header->IsChecked();
}

} // namespace

WorkbenchFilters FindWorkbenchFilters(const NoxFrmEditor* editor) {
    if (NoxICustomFilteredSelection_var custom = FindCustomFilter()) {
        return {.custom = std::move(custom)};
    }
    if (const NoxIFilteredSelection_var typeFilter = FindTypeFilter(); typeFilter && IsTypeFilterChecked(editor)) {
        // custom can be null here although typeFilterOn is true, namely when the type filter
        // doesn't offer the custom interface.
        return {.custom = NoxQuery<NoxICustomFilteredSelection>(typeFilter), .typeFilterOn = true};
    }
    return {};
}

NoxIFilteredSelection_var FindTypeFilter() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? FindFilterOf<NoxIFilteredSelection>(frame->GetCurrentWorkshop()) : nullptr;
}

} // namespace nox::select
