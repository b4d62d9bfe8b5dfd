#pragma once

#include "NoxCommand.h"
#include "NoxIndicator.h"
#include "NoxWeak.h"
#include "SelectModule.h"

class NoxViewer;

/// Lets the user draw one trap over the current viewer, passes on what it catches, and ends with the drawing. It stays
/// off the command stack, so the trapped objects reach the active command, which is Select as a rule.
class NoxAreaSelect : public NoxCommand {
    NOX_CLASS(NoxAreaSelect, NoxCommand);

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    void LogicalDeath() override;

protected:
    /// Without a 2D or 3D viewer it does nothing until it is cancelled.
    NoxAreaSelect(const char* name, NoxTrapRule rule, NoxTrapStyle style);

private:
    void PassOn(NoxCommand* indicator, NoxNotification* trapped);

    NoxWeak<NoxViewer> _viewer;
    NoxWeak<NoxIndicator> _indicator;
};

class NoxTrapSelect final : public NoxAreaSelect {
    NOX_CLASS(NoxTrapSelect, NoxAreaSelect);
    NoxTrapSelect() : NoxAreaSelect("TrapSelect", NoxTrapRule::Inside, NoxTrapStyle::Rectangle) {}
};

class NoxTrapSelectIntersect final : public NoxAreaSelect {
    NOX_CLASS(NoxTrapSelectIntersect, NoxAreaSelect);
    NoxTrapSelectIntersect()
        : NoxAreaSelect("TrapSelectIntersect", NoxTrapRule::Intersecting, NoxTrapStyle::Rectangle) {}
};

class NoxTrapSelectOutside final : public NoxAreaSelect {
    NOX_CLASS(NoxTrapSelectOutside, NoxAreaSelect);
    NoxTrapSelectOutside() : NoxAreaSelect("TrapSelectOutside", NoxTrapRule::Outside, NoxTrapStyle::Rectangle) {}
};

class NoxTrapSelectNoInside final : public NoxAreaSelect {
    NOX_CLASS(NoxTrapSelectNoInside, NoxAreaSelect);
    NoxTrapSelectNoInside() : NoxAreaSelect("TrapSelectNoInside", NoxTrapRule::NotInside, NoxTrapStyle::Rectangle) {}
};

class NoxPolygonSelect final : public NoxAreaSelect {
    NOX_CLASS(NoxPolygonSelect, NoxAreaSelect);
    NoxPolygonSelect() : NoxAreaSelect("PolygonSelect", NoxTrapRule::Inside, NoxTrapStyle::Polygon) {}
};

class NoxLassoSelect final : public NoxAreaSelect {
    NOX_CLASS(NoxLassoSelect, NoxAreaSelect);
    NoxLassoSelect()
        : NoxAreaSelect("LassoSelect", NoxTrapRule::Inside,
                        nox::select::kLassoSkipsCovered ? NoxTrapStyle::LassoWithoutCovered : NoxTrapStyle::Lasso) {}
};

class NoxLassoNotOccludedSelect final : public NoxAreaSelect {
    NOX_CLASS(NoxLassoNotOccludedSelect, NoxAreaSelect);
    NoxLassoNotOccludedSelect()
        : NoxAreaSelect("LassoNotOccludedSelect", NoxTrapRule::Inside, NoxTrapStyle::LassoWithoutCovered) {}
};
