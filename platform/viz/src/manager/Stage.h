#pragma once

#include "NoxCallbackManager.h"
#include "NoxIVisu.h"
#include "NoxPathElement.h"
#include "NoxRep.h"
#include "NoxViewpoint.h"
#include "NoxWeak.h"
#include "NoxXSO.h"

#include <vector>

namespace nox {

/// What the manager has attached to one viewpoint. It is an extension of the viewpoint, and so dies with it.
class Stage : public virtual NoxBaseUnknown {
    NOX_CLASS(Stage, NoxBaseUnknown);

    struct Root {
        NoxPathElement path;
        NoxHandle<NoxIVisu> visu;
        NoxWeak<NoxRep> rep;
        /// Other viewpoints share the representation, so "not pickable" is set on a bag around it.
        NoxOwnedRep<NoxRep> shield;
        bool notPickable = false;
    };

    Stage();
    ~Stage() override;

    NoxViewpoint& GetViewpoint() const { return _viewpoint; }
    const std::vector<Root>& GetRoots() const { return _roots; }

    HRESULT Attach(const NoxPathElement& path, bool notPickable);
    void Detach(const NoxPathElement& path, bool destroyRep);
    /// Null when the path is not attached here.
    const Root* FindRoot(const NoxPathElement& path) const;

    NoxXSO* GetSet(NoxHighlight kind) { return SetOf(kind).get(); }
    /// Null detaches.
    void Highlight(NoxHighlight kind, NoxXSO* set);

private:
    NoxHandle<NoxXSO>& SetOf(NoxHighlight kind) { return kind == NoxHighlight::Selected ? _selected : _preselected; }
    std::vector<NoxRepPath> FindRepPaths(const NoxXSO& set) const;
    void Show(Root& root, NoxRep& rep);

    NoxViewpoint& _viewpoint;
    std::vector<Root> _roots;
    NoxHandle<NoxXSO> _selected;
    NoxHandle<NoxXSO> _preselected;
};

} // namespace nox
