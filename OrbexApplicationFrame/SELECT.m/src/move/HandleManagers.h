#pragma once

#include "MoveAgents.h"
#include "NoxCommand.h"

class Nox2DVisuHandle;
class Nox3DBoxHandle;

namespace nox::select {

/// Turns the drag of the library's own handle into a move of the selection. It is also one of its agent's custom
/// handles, and so hears every move, its own included.
template <int N>
class HandleManager : public NoxCommand, public MoveSpace<N>::CustomHandle {
protected:
    explicit HandleManager(MoveAgent<N>& agent) : NoxCommand(nullptr, "StdHandleManager"), _agent(&agent) {}

    void FollowDragsOf(NoxCommand& handle);
    void ForgetAgent() { _agent.reset(); }

private:
    void HandleBeginManipulate(NoxCommand* sender, NoxNotification* notification);
    void HandleManipulate(NoxCommand* sender, NoxNotification* notification);
    void HandleEndManipulate(NoxCommand* sender, NoxNotification* notification);
    void ReportShift(NoxCommand& sender, NoxNotification* notification);
    void Spread(MoveStage stage);

    NoxWeak<MoveAgent<N>> _agent;
    bool _firstMovePending = true;
    NoxBasicTransformation<double, N> _total;
};

} // namespace nox::select

/// Its handle is the object's own representation, which moves with the object.
class Nox2DHandleManager final : public nox::select::HandleManager<2> {
    NOX_CLASS(Nox2DHandleManager, NoxCommand, NoxI2DCustomHandle);

    Nox2DHandleManager(NoxBaseUnknown& object, Nox2DMoveAgent& agent) : HandleManager(agent), _element(&object) {}

    /// An object that is not drawn gets no handle.
    void UpdateStandardHandle(bool shown);

    HRESULT BeginMoveHandle(const NoxMathTransformation2D&) override { return S_OK; }
    HRESULT MoveHandle(const NoxMathTransformation2D&) override { return S_OK; }
    HRESULT EndMoveHandle(const NoxMathTransformation2D&) override { return S_OK; }

private:
    void CreateObjectHandle();

    NoxWeak<NoxBaseUnknown> _element;
    NoxWeak<Nox2DVisuHandle> _objectHandle; ///< A child command.
};

/// Its handle is the object's bounding box.
class Nox3DHandleManager final : public nox::select::HandleManager<3> {
    NOX_CLASS(Nox3DHandleManager, NoxCommand, NoxI3DCustomHandle);

    Nox3DHandleManager(NoxBaseUnknown& object, Nox3DMoveAgent& agent);

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

    HRESULT BeginMoveHandle(const NoxMathTransformation& total) override;
    HRESULT MoveHandle(const NoxMathTransformation& total) override;
    HRESULT EndMoveHandle(const NoxMathTransformation& total) override;

private:
    HRESULT TellBox(void (Nox3DBoxHandle::*move)(const NoxMathTransformation&), const NoxMathTransformation& total);

    NoxWeak<Nox3DBoxHandle> _box; ///< A child command.
};
