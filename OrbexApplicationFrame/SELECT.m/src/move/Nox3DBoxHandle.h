#pragma once

#include "Nox3DBagRep.h"
#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxExtIVisu.h"
#include "NoxI3DCompass.h"
#include "NoxISO.h"
#include "NoxMathTransformation.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Nox3DLineRep;
class Nox3DManipulator;
class Nox3DManipulatorWithStep;
class NoxI3DMoveContext;

/// The twelve edges of a box around some objects. Each edge is dragged along itself, by the compass's step in that
/// direction; the drags go to the father. The box moves only when it is told to.
class Nox3DBoxHandle final : public NoxCommand {
    NOX_CLASS(Nox3DBoxHandle, NoxCommand);

    enum class Orientation { OfModel, OfCompass };

    /// The compass is the current editor's. Without one the box lies along the model's axes and has no steps.
    Nox3DBoxHandle(NoxCommand* father, Orientation orientation);

    /// Extends the box around an object, unless that is not drawn. It shows from the first on. `agent` may be null.
    void AttachElement(NoxBaseUnknown& element, NoxI3DMoveContext* agent);

    /// The box does not turn with the compass between the begin and the end.
    void BeginMoveBox(const NoxMathTransformation& total);
    void MoveBox(const NoxMathTransformation& total);
    void EndMoveBox(const NoxMathTransformation& total);

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override;
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;

private:
    friend class Nox3DBoxHandleVisu;

    static constexpr std::size_t kEdgeCount = 12;

    /// All in the model's coordinates.
    struct Shape {
        NoxMath3x3Matrix orientation;
        NoxMathPoint low;
        NoxMathPoint high;
    };

    struct Edge {
        Nox3DLineRep* line = nullptr; ///< Lives as long as the bag.
        NoxWeak<Nox3DManipulatorWithStep> manipulator;
        int direction = 0;
    };

    void ComputeBox(std::span<const NoxWeak<NoxBaseUnknown>> elements, bool merge);
    void UpdateRep();
    NoxMathTransformation GetPlacement() const;
    void FollowOrientation();
    void Redraw();
    void Replace();

    void FollowCompassAxis();
    void FollowCompassSteps();
    void SetAxis(const NoxMathAxis& axis);
    void SetStep(NoxCompassParameterType type, double step);
    void FollowMainPlane();
    void IgnoreMainPlane();

    void OnStepModified(const NoxEvent& event);
    void OnCompassBeginMove() { IgnoreMainPlane(); }
    void OnCompassEndMove() { FollowMainPlane(); }
    void OnMainPlaneModified();

    NoxOwnedRep<Nox3DBagRep> _bag = NoxMakeRep<Nox3DBagRep>();
    std::array<Edge, kEdgeCount> _edges;
    NoxWeak<Nox3DManipulator> _boxManipulator;
    NoxHandle<NoxISO> _interactiveSet;

    Shape _shape;
    Shape _shapeAtBegin;
    bool _geometryChanged = false;
    /// The orientation that the edges' manipulators drag along; none before the first update.
    std::optional<NoxMath3x3Matrix> _edgeOrientation;
    std::vector<NoxWeak<NoxBaseUnknown>> _elements;

    NoxI3DCompass_var _compass;
    NoxWeak<NoxBaseUnknown> _compassPublisher; ///< Null unless the box turns with the compass.
    NoxCallback _mainPlaneSubscription = 0;
};

class Nox3DBoxHandleVisu final : public NoxExtIVisu, public NoxI3DGeoVisu {
    NOX_CLASS(Nox3DBoxHandleVisu, NoxExtIVisu, NoxI3DGeoVisu);

    NoxRep* BuildRep() override;
    NoxRep* GetRep() override { return GetBox()._bag.get(); }
    bool ModifyRep(const NoxNotification& notification) override;
    void UnreferenceRep() override;
    HRESULT DecodeGraphic(const NoxPickPath&, NoxPathElement&) override { return S_OK; }

private:
    Nox3DBoxHandle& GetBox() const { return *NoxCast<Nox3DBoxHandle>(GetImpl()); }
};
