#pragma once

#include "MoveSpace.h"
#include "NoxMathAxis.h"
#include "NoxMathTransformation.h"
#include "NoxWeak.h"

#include <vector>

class Nox2DHandleManager;
class Nox3DHandleManager;
class NoxSelectMoveAgent;

/// Stands for one selected object during a move.
class NoxMoveAgent : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxMoveAgent, NoxBaseUnknown);

    explicit NoxMoveAgent(NoxBaseUnknown& object);
    NoxMoveAgent(const NoxMoveAgent&) = delete;
    NoxMoveAgent& operator=(const NoxMoveAgent&) = delete;
    ~NoxMoveAgent() override;

    /// The object is no longer selected: its handles go. May be repeated.
    virtual void Clean() {}

    /// Not counted.
    NoxBaseUnknown* GetElement() const { return _element; }

    /// Until it is linked, a move does not spread to the rest of the selection.
    NoxSelectMoveAgent* GetSelectMoveAgent() const { return _selectMoveAgent.get(); }
    void SetSelectMoveAgent(NoxSelectMoveAgent* agent);

protected:
    void OnLastRelease() override { Clean(); }

private:
    NoxBaseUnknown* _element;
    NoxWeak<NoxSelectMoveAgent> _selectMoveAgent;
};

namespace nox::select {

/// Spreads a move three ways: to its object, to that object's handles and to the rest of the selection.
template <int N>
class MoveAgent : public NoxMoveAgent, public MoveSpace<N>::Configuration, public MoveSpace<N>::CustomHandleManager {
public:
    using Transformation = NoxBasicTransformation<double, N>;
    using Movable = typename MoveSpace<N>::Movable;

    using NoxMoveAgent::NoxMoveAgent;

    void Clean() override;

    void SetSelectMove(Movable* movable) { _movable = movable; }
    const NoxBasicAxis<N>& GetAxis() const { return _axis; }

    HRESULT SetAxis(const NoxBasicAxis<N>& axis) override;
    HRESULT SetReserved(void*) override { return S_OK; }

    HRESULT RemoveCustomHandle(NoxBaseUnknown* handle) override;
    HRESULT SetActiveHandle(NoxBaseUnknown* handle) override;

    HRESULT BeginMoveCustomHandles(const Transformation& total) final { return TellHandles(MoveStage::Begin, total); }
    HRESULT MoveCustomHandles(const Transformation& total) final { return TellHandles(MoveStage::Step, total); }
    HRESULT EndMoveCustomHandles(const Transformation& total) final { return TellHandles(MoveStage::End, total); }

    HRESULT BeginMoveSelection(const Transformation& total) final { return TellSelection(MoveStage::Begin, total); }
    HRESULT MoveSelection(const Transformation& total) final { return TellSelection(MoveStage::Step, total); }
    HRESULT EndMoveSelection(const Transformation& total) final { return TellSelection(MoveStage::End, total); }

    void TellObject(MoveStage stage, const Transformation& total);
    HRESULT TellHandles(MoveStage stage, const Transformation& total);
    HRESULT TellSelection(MoveStage stage, const Transformation& total);

    /// Tells the object and all its handles of a move that none of the workbench's handles on it drives.
    void Follow(MoveStage stage, const Transformation& total);

protected:
    /// False when it is no custom handle.
    bool AddHandle(NoxBaseUnknown* handle);

private:
    using CustomHandle = typename MoveSpace<N>::CustomHandle;

    NoxWeak<NoxBaseUnknown> _activeHandle;
    NoxHandle<Movable> _movable;
    std::vector<NoxWeak<CustomHandle>> _customHandles;
    NoxBasicAxis<N> _axis;
};

extern template class MoveAgent<2>;
extern template class MoveAgent<3>;

} // namespace nox::select

class Nox2DMoveAgent final : public nox::select::MoveAgent<2> {
    NOX_CLASS(Nox2DMoveAgent, NoxMoveAgent, NoxI2DMoveConfiguration, NoxI2DCustomHandleManager);

    explicit Nox2DMoveAgent(NoxBaseUnknown& object);

    void Clean() override;
    HRESULT ShowStandardHandle(bool show) override;
    HRESULT AddCustomHandle(NoxBaseUnknown* handle) override { return AddHandle(handle) ? S_OK : E_FAIL; }

private:
    NoxWeak<Nox2DHandleManager> _standardManager; ///< Owned.
};

class Nox3DMoveAgent final : public nox::select::MoveAgent<3>, public NoxI3DMoveContext {
    NOX_CLASS(Nox3DMoveAgent, NoxMoveAgent, NoxI3DMoveConfiguration, NoxI3DCustomHandleManager, NoxI3DMoveContext);
    using MoveAgent::MoveAgent;

    /// Shows the bounding box, if that mode is on and the application's look allows it.
    void CreateStandardHandleManager();

    void Clean() override;
    HRESULT ShowStandardHandle(bool) override { return S_OK; }
    HRESULT AddCustomHandle(NoxBaseUnknown* handle) override;
    HRESULT GetEditor(NoxFrmEditor** editor) override;

private:
    NoxWeak<Nox3DHandleManager> _standardManager; ///< Owned.
};

/// Null for a null object.
NoxHandle<Nox2DMoveAgent> Create2DMoveAgent(NoxBaseUnknown* object);
NoxHandle<Nox3DMoveAgent> Create3DMoveAgent(NoxBaseUnknown* object);
