#pragma once

#include "NoxMathLine.h"
#include "NoxStateCommand.h"

#include <optional>

class NoxDialogAgent;
class NoxPathElementAgent;

/// Takes a line or an edge that the user picks as the axis of the next rotation of the current 3D view: the viewer's
/// camera manipulation starts, and the following rotation turns about that axis. A click on nothing ends it.
class NoxRotateAroundAxisCmd final : public NoxStateCommand {
    NOX_CLASS(NoxRotateAroundAxisCmd, NoxStateCommand);

public:
    NoxRotateAroundAxisCmd();
    ~NoxRotateAroundAxisCmd() override;

    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

    /// The last axis chosen, in the viewer's coordinates; the default line before one.
    const NoxMathLine& GetAxis() const { return _axis; }

private:
    bool TakeAxis();
    std::optional<NoxMathLine> FindAxis() const;

    NoxPathElementAgent* _line = nullptr;
    NoxPathElementAgent* _edge = nullptr;
    NoxDialogAgent* _nothing = nullptr;
    NoxMathLine _axis;
};
