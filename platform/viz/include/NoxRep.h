#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxBounds.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxHandle.h"
#include "NoxMathFwd.h"
#include "NoxModelIdentificator.h"
#include "NoxWeak.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class NoxGraphicMaterial;
class NoxRender;
class NoxRepContainer;
class NoxViewpoint;

/// A node of the scene. It may have several parents, bags and viewpoints, and none of them counts it.
///
/// Make one with `new` and end it with `Destroy`, which gives up the count that it was born with; a bag does that for
/// the children that it leaves without a parent. So never let a handle adopt that count (`NoxNew`) and also hand the
/// representation to a bag: use `NoxOwnedRep` for scoped ownership and `NoxWeak` to watch one.
class NOX_API NoxRep : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxRep, NoxBaseUnknown);

public:
    static constexpr int kNoLayer = 1023;
    static constexpr int kEverySemanticLevel = -1;

    NoxRep(const NoxRep&) = delete;
    NoxRep& operator=(const NoxRep&) = delete;
    ~NoxRep() override;

    /// Takes it out of all its parents, destroys the children left without one, and releases it. For those who still
    /// hold a count it is then out of the scene for good, and destroying it again does nothing.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    /// Watches it without keeping it alive, for those who stand for it.
    NoxWeak<NoxRep> GetRepWeakRef() { return this; }

    bool HasParent() const { return _firstParent != nullptr; }
    /// The bags that hold it, in no particular order.
    std::vector<NoxRep*> GetParents() const;
    /// The viewpoints that hold it or one of its ancestors, each once.
    std::vector<NoxViewpoint*> GetViewpoints() const;
    /// The children of a bag; null for anything else.
    virtual NoxRepContainer* GetContainer() { return nullptr; }
    /// From its own coordinates to its parents'; null when they are the same.
    virtual const NoxMathTransformationf* GetPlacement() const { return nullptr; }

    const NoxModelIdentificator& GetIdentificator() const { return _identificator; }
    void SetNewId(const NoxModelIdentificator& identificator) { _identificator = identificator; }

    NoxGraphicAttributeSet& GetGraphicAttributeSet() { return _attributes; }
    const NoxGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }
    void SetGraphicAttributeSet(const NoxGraphicAttributeSet& attributes) { _attributes = attributes; }
    void SetColor(NoxColorIndex index) { _attributes.SetColor(index); }
    void SetColorRGBA(int red, int green, int blue, int alpha = 255) {
        _attributes.SetColorRGBA(red, green, blue, alpha);
    }
    void SetShowMode(bool hidden) { _attributes.SetShowMode(hidden); }
    void SetShowFreeMode(bool showFree) { _attributes.SetShowFreeMode(showFree); }
    void SetPickMode(bool notPickable) { _attributes.SetPickMode(notPickable); }

    /// The bits of `NoxInheritance`.
    std::uint32_t GetInheritanceMode() const { return _inheritance; }
    void SetInheritanceMode(std::uint32_t inheritance) { _inheritance = inheritance; }

    /// Draws it as preselected wherever it appears. For handles, which are in no highlighted set.
    bool GetHighlightMode() const { return _highlighted; }
    void SetHighlightMode(bool highlighted) { _highlighted = highlighted; }

    /// Kept and handed on, as NoxGraphicMaterial says; null when none was given. It counts the one that it holds.
    NoxGraphicMaterial* GetGraphicMaterial() const;
    void SetGraphicMaterial(NoxGraphicMaterial* material);
    /// Whether its material is imposed on its descendants: kept only, as the material is.
    bool GetMaterialInheritance() const;
    void SetMaterialInheritance(bool imposed);
    /// The controller that answers for it, kept only and not held; null at first.
    const NoxBaseUnknown* GetControllerId() const;
    void SetControllerId(const NoxBaseUnknown* controller);

    /// The hide/show swap marks each representation that a viewpoint shows with the space that it is entering. Nothing
    /// is cached by space, so a mark is only kept; invalidating asks the viewpoints that show it for a new picture.
    void Invalidate();
    void MarkNoShow(int mode);
    void MarkShow();
    bool IsMarkedNoShow() const { return _markedNoShow; }

    int GetLayerNumber() const { return _layer; }
    void SetLayerNumber(int layer) { _layer = layer; }

    /// The level of detail that bags answer through `GetChildren` and that walks draw and pick: the children of that
    /// level and those of every level. It is global, kEverySemanticLevel at start, which takes all children, and a
    /// change asks for no picture.
    static int GetSemanticLevel();
    static void SetSemanticLevel(int level);
    /// The level that it belongs to as a child; kEverySemanticLevel at first.
    int GetOwnSemanticLevel() const { return _semanticLevel; }
    void SetOwnSemanticLevel(int level);
    /// Whether the current semantic level takes it.
    bool IsAtSemanticLevel() const;

    /// The bounds in its parents' coordinates: those that were set, else those of what it holds, shown or not.
    Nox3DBoundingSphere GetBoundingElement() const;
    void SetBoundingElement(const Nox3DBoundingSphere& bounds);
    /// Whether bounds were set that ask for that.
    bool EscapesCulling() const;
    /// The same bounds as a box. They are kept, and a change recomputes only those of its ancestors.
    const NoxExtent& GetExtent() const;

    /// Walks it and its descendants into `render`, below whatever the render is drawing.
    void Draw(NoxRender& render);

    /// Hands its own primitives to the render, which has its placement and attributes current. The walk visits the
    /// children of a bag afterwards.
    virtual void DrawShading(NoxRender& render) = 0;

protected:
    NoxRep();

    /// The bounds of what it holds, before its placement. Unless overridden, or set, it may draw anywhere.
    virtual NoxExtent ComputeExtent() const { return NoxExtent::Unbounded(); }
    /// To be called whenever the result of `ComputeExtent` or the placement changes.
    void InvalidateExtent();

private:
    friend class NoxRepContainer;
    struct Rare;

    /// They are all marked as destroyed already.
    static void DestroyAll(std::vector<NoxRep*> doomed);

    Rare& GetRare();
    const Nox3DBoundingSphere* GetStatedBounds() const;
    void RefreshExtent();
    NoxExtent MeasureExtent() const;

    /// Null when `parent` is not one.
    std::uint32_t* FindSlot(const NoxRepContainer& parent);
    void LinkTo(NoxRepContainer& parent, std::uint32_t slot);
    void UnlinkFrom(NoxRepContainer& parent);
    void LeaveParents();
    std::vector<NoxRepContainer*> GetAncestors() const;
    template <class Visit>
    void ForEachParent(const Visit& visit) const;

    NoxModelIdentificator _identificator;
    std::unique_ptr<Rare> _rare;
    NoxRepContainer* _firstParent = nullptr;
    std::uint32_t _slotInFirstParent = 0;
    NoxGraphicAttributeSet _attributes;
    std::uint32_t _inheritance = NoxInheritance::kNone;
    int _layer = kNoLayer;
    int _semanticLevel = kEverySemanticLevel;
    NoxExtent _extent;
    bool _extentStale = true;
    bool _highlighted = false;
    bool _destroyed = false;
    bool _markedNoShow = false;
};

/// While it lives, bags answer the children of every semantic level; then the level in force before comes back.
class NoxEverySemanticLevel {
public:
    NoxEverySemanticLevel() : _saved(NoxRep::GetSemanticLevel()) {
        NoxRep::SetSemanticLevel(NoxRep::kEverySemanticLevel);
    }
    ~NoxEverySemanticLevel() { NoxRep::SetSemanticLevel(_saved); }
    NoxEverySemanticLevel(const NoxEverySemanticLevel&) = delete;
    NoxEverySemanticLevel& operator=(const NoxEverySemanticLevel&) = delete;

private:
    int _saved;
};

class NOX_API Nox3DRep : public NoxRep {
    NOX_CLASS(Nox3DRep, NoxRep);
};

/// Lies in the plane z = 0, where what comes later covers what came before.
class NOX_API Nox2DRep : public NoxRep {
    NOX_CLASS(Nox2DRep, NoxRep);
};

/// Destroys a representation when it goes out of scope, unless a bag or the manager did so first.
template <class Rep>
class NoxOwnedRep {
public:
    NoxOwnedRep() = default;
    explicit NoxOwnedRep(Rep* rep) : _rep(rep) {}
    NoxOwnedRep(NoxOwnedRep&& other) noexcept : _rep(std::exchange(other._rep, {})) {}
    NoxOwnedRep& operator=(NoxOwnedRep other) noexcept {
        std::swap(_rep, other._rep);
        return *this;
    }
    ~NoxOwnedRep() {
        if (_rep) {
            _rep->Destroy();
        }
    }

    Rep* get() const { return _rep.get(); }
    Rep* operator->() const { return get(); }
    Rep& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    NoxHandle<Rep> _rep;
};

template <class Rep, class... Arguments>
NoxOwnedRep<Rep> NoxMakeRep(Arguments&&... arguments) {
    return NoxOwnedRep<Rep>(new Rep(std::forward<Arguments>(arguments)...));
}
