#pragma once

#include "NoxMathAxis.h"
#include "NoxStateCommand.h"
#include "NoxUnicodeString.h"

class NoxPathElementAgent;

/// Lets the user pick one right-handed axis system in the 3D view. It ends with AXIS_SELECTED or AXIS_NOT_SELECTED
/// on its own callback manager, and its subscriber then reads the axis system, in absolute coordinates, and its name.
/// It never destroys itself: whoever made it does, once it has ended.
class NOX_API NoxCmdSelectAxis : public NoxStateCommand {
    NOX_CLASS(NoxCmdSelectAxis, NoxStateCommand);

public:
    static const char* AXIS_SELECTED();
    static const char* AXIS_NOT_SELECTED();

    NoxCmdSelectAxis();
    ~NoxCmdSelectAxis() override;

    void BuildGraph() override;
    /// Publishes the end: AXIS_SELECTED once an axis system has passed the check, else AXIS_NOT_SELECTED.
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

    /// Whether the third direction is first x second, within a thousandth. Parallel first directions span no plane:
    /// such a system is refused, whatever its third direction.
    static bool IsRightHanded(const NoxMathAxis& axis);

    NoxMathAxis GetAxis() const { return _axis; }
    NoxUnicodeString GetAxisName() const { return _axisName; }

    NoxString GetResourceFilename(int level) const override;
    NoxString GetResourceClass(int level) const override;
    bool IsOtherResourceFile(int level) const override;

private:
    bool CheckAxis();
    bool AcceptAxis();
    void Rearm();

    NoxPathElementAgent* _axisAgent = nullptr;
    NoxDialogAgent* _nothingAgent = nullptr;
    NoxMathAxis _axis;
    NoxUnicodeString _axisName;
    bool _selected = false;
};
