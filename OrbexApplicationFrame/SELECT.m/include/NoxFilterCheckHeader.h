#pragma once

#include "NoxCallbackManager.h"
#include "NoxCheckHeader.h"
#include "NoxIFilteredSelection.h"

/// The base of the check headers that switch a selection filter. Their catalogs are named after a prefix, so that each
/// workshop has texts of its own.
class NOX_API NoxFilterCheckHeader : public NoxCheckHeader {
    NOX_CLASS(NoxFilterCheckHeader, NoxCheckHeader);

    NoxString GetResourceFile(int level) const override;
    NoxString GetFW() const override;
    NoxString GetSpecialResourcesFile(const NoxString& name) const override;

protected:
    NoxFilterCheckHeader(NoxString id, NoxString resourcePrefix);

    const NoxString& GetResourcePrefix() const { return _resourcePrefix; }

private:
    NoxString _resourcePrefix;
};

/// Switches the current workshop's NoxIFilteredSelection between one interface and all objects. Make it while the
/// workshop is built: it becomes known to the Select command at the next change of workbench.
class NOX_API NoxTypeFilterCheckHeader : public NoxFilterCheckHeader {
    NOX_CLASS(NoxTypeFilterCheckHeader, NoxFilterCheckHeader);

    NoxTypeFilterCheckHeader(NoxString id, const IID& filteringIID, NoxString resourcePrefix);

    NoxString GetResourceFile(int level) const override;
    void SetChecked() override;
    void SetUnChecked() override;

    virtual const IID& GetFilteringIID() const { return _filteringIID; }

private:
    void OnFirstWorkbenchChange(const NoxEvent& event);
    void FilterOn(const IID& type);
    void ObtainFilteredSelection();

    IID _filteringIID;
    NoxIFilteredSelection_var _filteredSelection;
};
