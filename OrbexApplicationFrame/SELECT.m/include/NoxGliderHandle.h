#pragma once

#include "Nox3DCustomRep.h"
#include "Nox3DWireReps.h"
#include "NoxExtIVisu.h"
#include "NoxGliderBase.h"
#include "NoxGuid.h"
#include "NoxHandle.h"
#include "NoxI3DCompass.h"
#include "NoxIUnitConverter.h"
#include "NoxPixel.h"

#include <array>
#include <string>
#include <vector>

class Nox3DViewer;
class Nox3DXYZManipulator;
class NoxGliderSelectCmd;
class NoxPreSnapper;

/// The compass as its agent drives it. It sorts the gestures on its handles: the dock drag it runs itself, dropping
/// the compass onto the geometry under the pointer or back home; docked, a drag moves the view; placed, the drags go
/// to the agent, which moves the compass (and the selection) through BeginMove, Move and EndMove, drawn with the
/// distance or angle travelled.
class NOX_API NoxGliderHandle : public NoxGliderBase {
    NOX_CLASS(NoxGliderHandle, NoxGliderBase);

public:
    /// `agent` is its father and the publisher of its events.
    explicit NoxGliderHandle(NoxCommand* agent);
    ~NoxGliderHandle() override;

    /// Null, or a viewer without a 3D scene, stops following any.
    void SetViewer(Nox3DViewer* viewer);
    /// Docking ends a move in progress with the identity.
    void SetHandleState(bool toHome);

    /// A move of the compass by a transformation of where it stood at the begin, with its feedback. Docked, only the
    /// end does anything: it takes the feedback away.
    void BeginMove(const NoxMathTransformation& total);
    void Move(const NoxMathTransformation& total);
    void EndMove(const NoxMathTransformation& total);
    bool IsMoving() const { return _moving; }
    /// What the feedback of the move in progress reads: a distance, two for a move in a plane, or an angle.
    std::vector<std::string> GetFeedbackTexts() const;

    /// Turns and moves the view of its viewer by the transformation: its target, sight and up move with it, and the
    /// eye keeps its distance from the target. The navigation mode of the viewer's viewpoint editor may keep only the
    /// turn, or only the shift.
    void MoveViewpoint(const NoxMathTransformation& transformation);

    /// For a 3D input device: 0 leaves it free; 1 keeps its up and right to the compass's (or `axis`'s) Z and -Y.
    void SetDeviceManipulationMode(int mode, const NoxMathAxis* axis);

    /// The workbench's snap interface and sniffer, looked up again.
    void UpdateCompassSnap();
    void SetCompassSniffer(NoxI3DCompassSniff* sniffer);
    /// Ends a dock drag in progress as a release would, without its end event.
    void CancelDock();
    bool IsDockDragging() const { return _preSnapper != nullptr; }

    /// Its free translation, grabbed by the cross of arrows beyond the outer corner of the base; a 3D input device
    /// drives it too.
    Nox3DXYZManipulator* GetXYZManipulator() const { return _xyz.get(); }

    /// Lets the 3D input device go, as when the compass's window is left.
    void StopDeviceTracking() override;

protected:
    void UpdateHandleAxes() override;
    void OnCancel() override;
    void StateChanged(State state) override;
    void ViewerDeleted() override;
    void StartDeviceTracking() override;

private:
    /// The representations of a move's feedback: the value texts, the guides and the start marker.
    struct Feedback {
        NoxOwnedRep<Nox3DCustomRep> text;
        std::array<NoxOwnedRep<Nox3DLineRep>, 2> guides;
        NoxOwnedRep<Nox3DCustomRep> wedge;
        NoxOwnedRep<Nox3DPointRep> marker;
    };

    void ManipulatorCB(NoxCommand* sender, NoxNotification* notification);
    /// Whether the gesture was one of those that end at once: activation, preactivation, menus, label clicks.
    bool SortGesture(NoxCommand* sender, NoxNotification* notification);
    void ReadModifiers(NoxCommand* sender, NoxNotification* notification);
    void ReadRotationDirection(NoxCommand* sender, NoxNotification* notification);
    int ActivationGroupOf(const NoxCommand* sender) const;
    void Publish(const char* event);

    void BeginDock();
    void DockStep(NoxCommand* sender, NoxNotification* notification);
    void EndDock(bool publish);
    /// The snapped axis, as the workbench's snap interface and sniffer leave it.
    void SnapOnWorkbench(NoxCommand* sender, NoxNotification* notification);
    bool IsNearHome(NoxPixel mouse) const;

    /// The compass's directions, and its axis, in the order of its display: u, v, w.
    const NoxMathDirection& DisplayedDirection(int axis) const;
    NoxMathAxis DisplayedAxis() const;

    void BuildFeedback();
    void ShowValue(const NoxMathTransformation& total);
    void ShowGuides(const NoxMathTransformation& total);
    void DropFeedback();
    /// In the user's units when a unit converter answers, else in millimetres and degrees. A rotation that is none
    /// (the identity) reads as no angle at all.
    std::string FormatLength(double millimetres) const;
    std::string FormatAngle(double radians) const;
    std::string FormatNoAngle() const;
    bool Convert(int magnitude, double value, std::string& text) const;

    NoxWeak<Nox3DXYZManipulator> _xyz;
    NoxWeak<Nox3DViewer> _viewer;
    NoxHandle<NoxPreSnapper> _preSnapper;
    NoxWeak<NoxGliderSelectCmd> _selectCommand;
    NoxHandle<NoxI3DCompassSniff> _sniffer;
    /// Held while the compass moves.
    NoxHandle<NoxIUnitConverter> _unitConverter;
    IID _snapInterface;
    Feedback _feedback;
    bool _moving = false;
};

/// Hands the compass's drawing to whoever shows the compass through the visualization, such as an editor's interactive
/// set. Whoever releases it takes the drawing over: the compass no longer destroys it.
class NOX_API NoxGliderHandleVisu final : public NoxExtIVisu, public NoxI3DGeoVisu {
    NOX_CLASS(NoxGliderHandleVisu, NoxExtIVisu, NoxI3DGeoVisu);

    NoxRep* BuildRep() override;
    NoxRep* GetRep() override;
    /// The handles follow the drawing.
    bool ModifyRep(const NoxNotification& notification) override;
    void UnreferenceRep() override;

private:
    NoxGliderHandle& GetHandle() const { return *NoxCast<NoxGliderHandle>(GetImpl()); }
};
