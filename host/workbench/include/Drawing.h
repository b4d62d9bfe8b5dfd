#pragma once

#include "ModelObject.h"
#include "NoxExtIUIActivate.h"
#include "NoxMathTransformation.h"

#include <string>
#include <vector>

class Nox2DRep;

namespace orbex {

/// The layers and filters that a drawing keeps of its own, as its file holds them.
struct KeptDefinitions {
    struct Layer {
        int number = 0;
        std::string name;
        std::string comment;
        char lock = 'v';
    };
    struct Filter {
        std::string name;
        std::string contents;
        char lock = 'v';
    };
    static constexpr int kNoLayer = -1;

    std::vector<Layer> layers;
    std::vector<Filter> filters;
    /// Empty when none is current.
    std::string currentFilter;
    int currentLayer = kNoLayer;
};

/// The root of a 2D document. It holds elements only, and the layers and filters of the document.
class NOX_API Drawing final : public ModelObject, public NoxExtIUIActivate {
    NOX_CLASS(Drawing, ModelObject, NoxExtIUIActivate);

    Drawing() : ModelObject({NoxVPMesh, NoxVPLine}) {}

    bool FitsUnder(const ModelObject* father) const override { return !father; }
    bool CanHold(const ModelObject& child) const override;

    KeptDefinitions& GetDefinitions() { return _definitions; }
    const KeptDefinitions& GetDefinitions() const { return _definitions; }

private:
    KeptDefinitions _definitions;
};

/// A figure that is symmetric about its centre: a unit shape, stretched to its size, turned about Z and put at
/// its offset. Whatever would take it out of the plane is not used.
class NOX_API DrawingElement : public ModelObject {
    NOX_CLASS(DrawingElement, ModelObject);

    bool FitsUnder(const ModelObject* father) const override { return NoxCast<Drawing>(father) != nullptr; }
    bool CanHold(const ModelObject&) const override { return false; }

    /// In degrees, anticlockwise.
    double GetAngle() const { return GetTurn().z; }

    /// Its centre and its own directions.
    NoxMathAxis2D GetAxis() const;
    /// From the unit shape to the drawing.
    NoxMathTransformation2D GetPlacement() const;

    /// A new representation, within the square of side 1 about the origin.
    virtual Nox2DRep* BuildUnitShape() const = 0;

    /// Records the undo of the move that follows, however far that gets.
    void BeginMove();
    /// Puts it where `total` takes it from where it was at BeginMove. It takes no shear.
    void Move(const NoxMathTransformation2D& total);

protected:
    using ModelObject::ModelObject;

private:
    struct Pose {
        NoxMathVector offset;
        NoxMathVector size;
        double angle = 0;
    };

    Pose GetPose() const { return {GetOffset(), GetSize(), GetAngle()}; }
    void SetPose(const Pose& pose);

    Pose _poseBeforeMove;
};

} // namespace orbex
