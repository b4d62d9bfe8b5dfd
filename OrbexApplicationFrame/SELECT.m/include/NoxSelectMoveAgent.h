#pragma once

#include "NoxCallbackManager.h"
#include "NoxISelectMove.h"
#include "NoxWeak.h"

#include <memory>

class NoxFrmEditor;
class NoxGliderAgent;
class NoxPathElement;

namespace nox::select {
template <int N>
class MoveGroup;
}

/// Moves an editor's selection as a whole. It keeps one move agent for each selected object that can be moved, passes
/// the move that one of them drives on to the others and to the compass, and publishes NoxEndDirectManipulation when
/// that is over.
class NOX_API NoxSelectMoveAgent : public NoxEventSubscriber {
    NOX_CLASS(NoxSelectMoveAgent, NoxEventSubscriber);

    explicit NoxSelectMoveAgent(NoxFrmEditor& editor);
    ~NoxSelectMoveAgent() override;

    /// Reads which interfaces the current workbench wants objects to be asked for. True when the agents should be made
    /// anew, which is always so with a move selector of the workshop's own.
    bool UpdateMoveInterfaces();

    /// Notes the UI-active object and the kind of the current viewer, before a batch of changes.
    void PrepareMoveSearch();

    /// Both answer whether the path is this agent's business. Paths that lead to one object share its move agent, and
    /// removing any of them removes that.
    bool AddElement(const NoxPathElement& path);
    bool RemoveElement(const NoxPathElement& path);

    /// Also breaks off a move that is under way.
    void RemoveAllMoveAgents();

    /// The move agent, or the compass, that drives the next move and is not told of it. Without one nothing moves.
    void Set3DMoveOriginator(NoxBaseUnknown* originator);
    void Set2DMoveOriginator(NoxBaseUnknown* originator);

    /// Each transformation is the total since the begin.
    void BeginMove3D(const NoxMathTransformation& total);
    void Move3D(const NoxMathTransformation& total);
    void EndMove3D(const NoxMathTransformation& total);
    void BeginMove2D(const NoxMathTransformation2D& total);
    void Move2D(const NoxMathTransformation2D& total);
    void EndMove2D(const NoxMathTransformation2D& total);

    /// How many objects a move in the current viewer would take along.
    int GetManipulatedElementCount() const;

    /// Null when there is no compass.
    NoxFrmEditor* GetCompassEditor() const;

    /// Tells the compass, if there is one, whether Shift is held in the drag of a bounding box.
    void SetBoxShiftState(bool down);

private:
    enum class Phase { NoMove, Move3D, Move2D };
    struct Found;

    void LinkCompass(NoxFrmEditor& editor);
    void ShowCompassLook();
    void SnapCompass(const NoxMathAxis& axis);
    bool CompassFollows() const;
    void OnEndDragPreview();

    Found FindImplementation(const NoxPathElement& path) const;
    Found AskSelector(const NoxPathElement& path) const;
    bool HasAgent(const NoxBaseUnknown& object) const;
    void Add3DAgent(NoxISelectMove3D& movable);
    void Add2DAgent(NoxISelectMove2D& movable);

    /// Both answer whether the move is under way afterwards.
    template <int N>
    bool Begin(nox::select::MoveGroup<N>& group, Phase phase, const NoxBasicTransformation<double, N>& total);
    template <int N>
    bool Step(nox::select::MoveGroup<N>& group, const NoxBasicTransformation<double, N>& total);
    void AnnounceEnd();

    NoxHandle<NoxGliderAgent> _compass;
    std::unique_ptr<nox::select::MoveGroup<3>> _in3D;
    std::unique_ptr<nox::select::MoveGroup<2>> _in2D;
    Phase _phase = Phase::NoMove;

    IID _interface3D = IID_NoxISelectMove3D;
    IID _interface2D = IID_NoxISelectMove2D;
    NoxISelectMoveSelector_var _selector;
    NoxWeak<NoxBaseUnknown> _stopObject;
    bool _searchesIn3D = true;
};
