/*
 * Check headers that find their resources by a prefix, and one kind that switches a type filter.
 * Checking passes the header's own type to the filter, and unchecking passes IID_IUnknown, the
 * interface that every COM object has. The filter is looked up at the first workbench change or at
 * the first click, whichever comes first, and is then kept.
 */
#include "NoxFilterCheckHeader.h"

#include "NoxCmdWorkshop.h"
#include "NoxFrmLayout.h"
#include "WorkbenchFilters.h"

#include <utility>

NoxFilterCheckHeader::NoxFilterCheckHeader(NoxString id, NoxString resourcePrefix)
    : NoxCheckHeader(std::move(id)), _resourcePrefix(std::move(resourcePrefix)) {}

NoxString NoxFilterCheckHeader::GetResourceFile(int level) const {
    return level == 0 ? _resourcePrefix + "FilterCheckHeader" : NoxCheckHeader::GetResourceFile(level - 1);
}

NoxString NoxFilterCheckHeader::GetFW() const {
    return NOX_FRAMEWORK;
}

NoxString NoxFilterCheckHeader::GetSpecialResourcesFile(const NoxString& name) const {
    return _resourcePrefix + name;
}

NoxTypeFilterCheckHeader::NoxTypeFilterCheckHeader(NoxString id, const IID& filteringIID, NoxString resourcePrefix)
    : NoxFilterCheckHeader(std::move(id), std::move(resourcePrefix)), _filteringIID(filteringIID) {
    AddCallback(this, NoxFrmLayout::GetCurrentLayout(), NoxWorkbenchChanged::ClassName(),
                &NoxTypeFilterCheckHeader::OnFirstWorkbenchChange);
}

NoxString NoxTypeFilterCheckHeader::GetResourceFile(int level) const {
    // With the prefix "Abc", level 0 gives "AbcTypeFilterCH", level 1 "AbcFilterCheckHeader", and
    // level 2 is level 0 of NoxCheckHeader.
    return level == 0 ? GetResourcePrefix() + "TypeFilterCH" : NoxFilterCheckHeader::GetResourceFile(level - 1);
}

void NoxTypeFilterCheckHeader::SetChecked() {
    FilterOn(_filteringIID);
}

void NoxTypeFilterCheckHeader::SetUnChecked() {
    FilterOn(IID_IUnknown);
}

// Only now is the workshop that made this header the current one.
void NoxTypeFilterCheckHeader::OnFirstWorkbenchChange(const NoxEvent& event) {
    // The callback serves once; later workbench changes do not come here.
    RemoveCallback(this, event.id);
    ObtainFilteredSelection();
    // The first header to arrive makes the hidden one, with its own ID; those after it find it
    // listed and add none.
    if (!GetHeaderFromList(NoxTypeFilterCheckIDHeader::kId)) {
        auto* const pointer = new NoxTypeFilterCheckIDHeader(GetID());
        pointer->SetVisibility(false);
    }
}

void NoxTypeFilterCheckHeader::FilterOn(const IID& type) {
    ObtainFilteredSelection();
    if (_filteredSelection) {
        _filteredSelection->SetTypeFilter(&type);
    }
}

void NoxTypeFilterCheckHeader::ObtainFilteredSelection() {
    // A failed search is repeated at the next use, and until one succeeds checking has no effect
    // on the selection.
    if (!_filteredSelection) {
        _filteredSelection = nox::select::FindTypeFilter();
    }
}
