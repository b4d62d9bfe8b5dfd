#pragma once

#include "Nox3DBagRep.h"
#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxRep.h"
#include "NoxWeak.h"

#include <vector>

class Nox3DViewpoint;
class NoxFrmEditor;
class NoxFrmWindow;
class NoxHSO;

/// Shows, in a 3D viewpoint, the surface normals of what the current editor highlights: at every vertex of every face a
/// short segment that starts just off the surface. It follows the highlighted set; a batch of changes rebuilds once.
///
/// The window that made it ends it by asking for its delayed destruction; it takes away all that it built.
class NOX_API NoxNormalDisplayCmd final : public NoxCommand {
    NOX_CLASS(NoxNormalDisplayCmd, NoxCommand);

public:
    /// Without a current window or editor it asks for its own destruction and shows nothing.
    explicit NoxNormalDisplayCmd(Nox3DViewpoint& viewpoint);
    ~NoxNormalDisplayCmd() override;

    /// The bags of segments now in the viewpoint, one for each highlighted object that is drawn.
    std::vector<Nox3DBagRep*> GetNormalReps() const;

private:
    void Rebuild();
    void Clear();

    NoxWeak<NoxFrmWindow> _window;
    NoxWeak<NoxFrmEditor> _editor;
    NoxWeak<Nox3DViewpoint> _viewpoint;
    NoxWeak<NoxHSO> _set;
    NoxCallback _subscription = 0;
    /// The placed copies of the highlighted objects, whose segments are drawn.
    std::vector<NoxOwnedRep<Nox3DBagRep>> _sourceReps;
    std::vector<NoxOwnedRep<Nox3DBagRep>> _normalReps;
};
