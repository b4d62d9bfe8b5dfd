#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

class NoxGraphViewer;
class NoxNavigBox;
class NoxNavigController;

/// Opens the branches that lead to some objects of the current editor, and scrolls the tree to the last of them.
///
/// `where` chooses the objects: "OnHSO" or null the highlighted ones, "OnCSO" the selected ones, and "OnPSO" the one
/// under the contextual menu. Any other word, and anything missing, does nothing. The result is always S_OK.
class NOX_API NoxCenterGraph : public virtual NoxBaseUnknown {
public:
    HRESULT CenterGraph(const NoxString* where, NoxNavigBox* box);
    HRESULT CenterGraph(const NoxString* where, NoxGraphViewer* graph, NoxNavigController* controller);
};

/// The same for other libraries, whose words are "OnHSO", "OnCSO" and "OnCtxMenu".
class NOX_API NoxApfCenterGraph : public virtual NoxBaseUnknown {
public:
    static HRESULT CenterGraph(const NoxString& where, NoxNavigBox* box);
};
