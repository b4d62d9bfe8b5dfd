#pragma once

#include "NoxCommandHeader.h"
#include "NoxICustomFilteredSelection.h"
#include "NoxIFilteredSelection.h"

#include <utility>

/// A hidden header of a fixed name, through which the Select command finds the workbench's type-filter header.
class NoxTypeFilterCheckIDHeader final : public NoxCommandHeader {
    NOX_CLASS(NoxTypeFilterCheckIDHeader, NoxCommandHeader);

    static constexpr const char* kId = "ApfTypeFilterCheckHeader";

    explicit NoxTypeFilterCheckIDHeader(NoxString filterHeaderId)
        : NoxCommandHeader(kId), _filterHeaderId(std::move(filterHeaderId)) {}

    NoxCommandHeader* Clone() const override { return new NoxTypeFilterCheckIDHeader(*this); }

    const NoxString& GetFilterHeaderId() const { return _filterHeaderId; }

private:
    NoxString _filterHeaderId;
};

namespace nox::select {

/// How the current workbench restricts picking.
struct WorkbenchFilters {
    NoxICustomFilteredSelection_var custom;
    bool typeFilterOn = false;
};

/// A workbench's custom filter rules out its workshop's type filter.
WorkbenchFilters FindWorkbenchFilters(const NoxFrmEditor* editor);

/// That of the current workshop, or null.
NoxIFilteredSelection_var FindTypeFilter();

} // namespace nox::select
