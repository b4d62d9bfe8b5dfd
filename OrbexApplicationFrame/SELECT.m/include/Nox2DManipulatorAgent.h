#pragma once

#include "NoxIEditMove2D.h"
#include "NoxManipulatorAgent.h"
#include "NoxMathTransformation.h"
#include "NoxPixel.h"

#include <array>
#include <span>
#include <vector>

class Nox2DVisuHandle;

/// The translation, rotation and scale handles of one element of a 2D view. A drag of any of them becomes a current
/// move of every 2D agent of the agent list that has handles of that family: each hands it to its element's
/// NoxIEditMove2D and carries its handles along. NoxEndDirectManipulation is published when a drag that moved is over.
///
/// Handles are Nox2DManipulators that stay where the agent puts them, as Nox2DVisuHandle does. An index is a position,
/// from 1, in the list of a family.
class NOX_API Nox2DManipulatorAgent : public NoxManipulatorAgent {
    NOX_CLASS(Nox2DManipulatorAgent, NoxManipulatorAgent);

    explicit Nox2DManipulatorAgent(NoxBaseUnknown* object);
    ~Nox2DManipulatorAgent() override;

    /// The origin follows the moves, and is the rotation point given to the rotation handles of the arrays.
    void Set1DAxis(const NoxMathPoint2D& origin, const NoxMathDirection2D& direction);
    void Set2DAxis(const NoxMathPoint2D& origin, const NoxMathDirection2D& first, const NoxMathDirection2D& second);
    /// 0 before an axis is set.
    int GetAxisDimension() const { return _axisDimension; }
    const NoxMathPoint2D& GetOrigin() const { return _axis.GetOrigin(); }
    /// `index` is 0 or 1.
    const NoxMathDirection2D& GetDirection(int index) const;

    /// The places of the handles of the arrays. In 2D the two points are opposite corners of a parallelogram along
    /// the axis, which must be set first; between them come the corners along its first and its second direction.
    void Set1DBounds(const NoxMathPoint2D& first, const NoxMathPoint2D& second);
    void Set2DBounds(const NoxMathPoint2D& first, const NoxMathPoint2D& second);

    /// The total since the drag began.
    const NoxMathTransformation2D& GetCurrentMove() const { return _currentMove; }
    void SetCurrentMove(const NoxMathTransformation2D& move) { _currentMove = move; }

    /// Only kept, for a panel to read.
    bool GetRotationWithPanelAvailability() const { return _rotationWithPanel; }
    void SetRotationWithPanelAvailability(bool available) { _rotationWithPanel = available; }

    const NoxListPtrNoxBaseUnknown& GetTranslationManipulatorList() const { return _translationHandles; }
    const NoxListPtrNoxBaseUnknown& GetRotationManipulatorList() const { return _rotationHandles; }
    const NoxListPtrNoxBaseUnknown& GetScaleManipulatorList() const { return _scaleHandles; }

    /// The handle that lies on the element itself. The caller shows it; it moves nothing until the pointer has gone
    /// ten pixels, and lets every click but the first through to the selection.
    void AddTranslationHandle(Nox2DVisuHandle* handle);

    /// Each handle is put on the bound of its index. Null ones are skipped.
    void Add1DRotationHandle(std::span<Nox2DVisuHandle* const, 2> handles) { AddRotationHandles(handles); }
    void Add2DRotationHandle(std::span<Nox2DVisuHandle* const, 4> handles) { AddRotationHandles(handles); }
    void Add1DScaleHandle(std::span<Nox2DVisuHandle* const, 2> handles) { AddScaleHandles(handles); }
    void Add2DScaleHandle(std::span<Nox2DVisuHandle* const, 4> handles) { AddScaleHandles(handles); }

    /// Give the current move to the element, if it has NoxIEditMove2D.
    virtual void ManipulateModel(int index);
    virtual void EndManipulateModel(int index);
    virtual void BeginManipulateModel(int index);

    /// Carry the handles and the origin by the current move, from where they were at the begin.
    virtual void MoveManipulators();
    virtual void BeginMoveManipulators();
    virtual void EndMoveManipulators();

    virtual void TranslateBeginManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void TranslateEndManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void TranslateManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void TranslatePreactivate(NoxCommand* handle, NoxNotification* notification);
    virtual void TranslateEndPreactivate(NoxCommand* handle, NoxNotification* notification);
    virtual void TranslateActivate(NoxCommand*, NoxNotification*) {}
    virtual void TranslateActivateObject(NoxCommand* handle, NoxNotification* notification);

    virtual void RotateBeginManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void RotateEndManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void RotateManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void RotatePreactivate(NoxCommand*, NoxNotification*) {}
    virtual void RotateEndPreactivate(NoxCommand*, NoxNotification*) {}
    virtual void RotateActivate(NoxCommand*, NoxNotification*) {}

    virtual void ScaleBeginManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void ScaleEndManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void ScaleManipulate(NoxCommand* handle, NoxNotification* notification);
    virtual void ScalePreactivate(NoxCommand* handle, NoxNotification* notification);
    virtual void ScaleEndPreactivate(NoxCommand*, NoxNotification*) {}
    virtual void ScaleActivate(NoxCommand*, NoxNotification*) {}

    /// Adding takes the handle over and shows it. Removing only stops listening to it: it stays in the lists.
    virtual void AddTranslationManipulator(NoxCommand* handle);
    virtual void RemoveTranslationManipulator(NoxCommand* handle) { Unsubscribe(handle); }
    virtual void AddRotationManipulator(NoxCommand* handle);
    virtual void RemoveRotationManipulator(NoxCommand* handle) { Unsubscribe(handle); }
    virtual void AddScaleManipulator(NoxCommand* handle);
    virtual void RemoveScaleManipulator(NoxCommand* handle) { Unsubscribe(handle); }

    /// The point that stays in place, across and upright, while that scale handle is dragged. Where the handles give
    /// none, it is the last that a pair of handles gave.
    virtual NoxMathPoint2D GetScaleXOrigin(int index);
    virtual NoxMathPoint2D GetScaleYOrigin(int index);

    /// Four handles end up as top left, top right, bottom left, bottom right.
    virtual void SortScaleManipulator();

    /// Negative when the first handle lies higher, or as high and further left. 0 when either is null.
    static int CompareScaleManipulator(NoxBaseUnknown* first, NoxBaseUnknown* second);

protected:
    void DoNothingCB(NoxCommand*, NoxNotification*) {}

    void ForgetManipulator(NoxBaseUnknown& manipulator) override;

private:
    struct Family;
    struct SavedHandle;

    static const Family kTranslation;
    static const Family kRotation;
    static const Family kScale;

    void Register(const Family& family, NoxCommand* handle, bool show);
    void Unsubscribe(NoxCommand* handle);
    void AddRotationHandles(std::span<Nox2DVisuHandle* const> handles);
    void AddScaleHandles(std::span<Nox2DVisuHandle* const> handles);
    void Relay(NoxCommand* handle, NoxNotification* notification);

    /// The 2D agents of the agent list that have at least so many handles of a family. It is a copy, since a model
    /// that is told of a move may change the selection.
    std::vector<NoxHandle<Nox2DManipulatorAgent>> GetSiblings(const Family& family, int handleCount) const;

    void BeginDrag(const Family& family, NoxCommand* handle);
    bool HasLeftDragStart(const NoxCommand& handle) const;
    /// Makes `move` the current move, and tells the element and the handles.
    void Follow(const NoxMathTransformation2D& move, int index, bool isFirstStep);
    void EndDrag(const Family& family, int handleCount);

    NoxMathPoint2D FindScaleOrigin(int index, int coordinate);

    NoxListPtrNoxBaseUnknown _translationHandles;
    NoxListPtrNoxBaseUnknown _rotationHandles;
    NoxListPtrNoxBaseUnknown _scaleHandles;
    const NoxBaseUnknown* _translationHandle = nullptr;
    std::array<NoxMathPoint2D, 2> _scaleOrigins;

    int _axisDimension = 0;
    NoxMathAxis2D _axis;
    std::array<NoxMathPoint2D, 4> _bounds;
    NoxIEditMove2D_var _editMove;
    bool _rotationWithPanel = true;

    // Of a drag on one of this agent's own handles.
    int _activeIndex = 0;
    bool _firstMovePending = true;
    NoxMathTransformation2D _accumulated;
    NoxPixel _dragStart{};

    // Of a drag that this agent follows, whoever drives it.
    NoxMathTransformation2D _currentMove;
    NoxMathPoint2D _savedOrigin;
    std::vector<SavedHandle> _savedHandles;
};
