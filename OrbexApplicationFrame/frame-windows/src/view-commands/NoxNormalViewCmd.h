#pragma once

#include "NoxMathPlane.h"
#include "NoxPathElementAgent.h"
#include "NoxStateCommand.h"
#include "NoxWeak.h"

#include <array>
#include <memory>
#include <optional>

class NoxFrmEditor;

/// The agents by which both plane commands take a plane: a geometric plane, an object that offers its own, or the
/// surface under the cursor; any other click ends the command without a plane.
class NoxPlaneAgents {
public:
    NoxPlaneAgents();
    NoxPlaneAgents(const NoxPlaneAgents&) = delete;
    NoxPlaneAgents& operator=(const NoxPlaneAgents&) = delete;
    ~NoxPlaneAgents();

    /// In the order in which they are tried.
    void AddTo(NoxDialogState& state) const;
    void OfferCurrentSelection(NoxStateCommand& command) const;

    /// Each while it holds a pick, else null: all three are null when the click on nothing ended the command.
    NoxPathElementAgent* GetPlaneAgent() const;
    NoxPathElementAgent* GetNormalAgent() const;
    NoxPathElementAgent* GetSurfaceAgent() const;

private:
    std::array<NoxDialogAgent*, 4> GetAll() const;

    NoxPathElementAgent* _plane;
    NoxPathElementAgent* _normal;
    NoxPathElementAgent* _surface;
    NoxDialogAgent* _nothing;
};

/// Turns the current 3D view to look along the normal of a plane: that of the UI-active object when it offers one,
/// else of the object that the user picks or that is selected.
class NoxNormalViewCmd final : public NoxStateCommand {
    NOX_CLASS(NoxNormalViewCmd, NoxStateCommand);

    /// Without a current editor it has itself destroyed at once.
    NoxNormalViewCmd();

    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

private:
    bool OffersActivePlane();
    bool LookAtPlane();
    std::optional<NoxMathPlane> FindPlane();
    void TurnCamera(NoxMathPlane plane) const;

    NoxWeak<NoxFrmEditor> _editor;
    std::unique_ptr<NoxPlaneAgents> _agents;
    /// The object whose own plane is looked at: then the view looks straight at it, with its up direction.
    NoxBaseUnknown_var _planeElement;
};

/// Publishes the plane that the user picks, as NoxFrmEvents::PLANE_SELECTED on the current layout.
class NoxPlaneAcquisitionCmd final : public NoxStateCommand {
    NOX_CLASS(NoxPlaneAcquisitionCmd, NoxStateCommand);

    NoxPlaneAcquisitionCmd();

    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

private:
    bool PublishPlane();
    std::optional<NoxMathPlane> FindPlane() const;

    std::unique_ptr<NoxPlaneAgents> _agents;
};
