#pragma once

#include "NoxICustomFilteredSelection.h"
#include "NoxPathElementAgent.h"

#include <utility>

/// Picks through a workbench's filter, which may refuse a path or shorten it.
class NoxSelectObjectAgent final : public NoxPathElementAgent {
    NOX_CLASS(NoxSelectObjectAgent, NoxPathElementAgent);

    explicit NoxSelectObjectAgent(NoxString name, NoxICustomFilteredSelection_var filter = nullptr);

    void SetFilter(NoxICustomFilteredSelection_var filter) { _filter = std::move(filter); }

    /// From now on a path is cut at its product, ahead of any other type.
    void PreferProducts();

    NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path) override;
    NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) override;

private:
    NoxICustomFilteredSelection_var _filter;
};

/// Picks what is to be edited: the filter may refuse a path, but an accepted one stays whole.
class NoxNoCustomFilterAgent final : public NoxPathElementAgent {
    NOX_CLASS(NoxNoCustomFilterAgent, NoxPathElementAgent);

    explicit NoxNoCustomFilterAgent(NoxString name);

    /// For creation by class name.
    explicit NoxNoCustomFilterAgent(const NoxString* name) : NoxNoCustomFilterAgent(name ? *name : NoxString()) {}

    void SetFilter(NoxICustomFilteredSelection_var filter) { _filter = std::move(filter); }

    NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path) override;
    NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) override;

private:
    NoxICustomFilteredSelection_var _filter;
};
