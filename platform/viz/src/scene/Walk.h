#pragma once

#include "BoundsTree.h"
#include "Highlights.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxHandle.h"
#include "NoxMathTransformation.h"
#include "NoxProjection.h"
#include "NoxRender.h"
#include "NoxRep.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace nox {

/// The one traversal of the scene, on stacks of its own. A representation may start a further one while it draws; that
/// one runs on top of the same stacks.
class Walk {
public:
    /// What all of one viewpoint shares.
    struct View {
        NoxViewpoint* viewpoint = nullptr;
        const Highlights* highlights = nullptr;
        bool showSpace = true;
    };

    struct Coordinates {
        NoxMathTransformation matrix;
        NoxProjection projection;
    };

    /// The representation being drawn, or the viewpoint above the topmost one.
    struct Frame {
        NoxHandle<NoxRep> rep;
        /// The representation's own, with what its ancestors impose.
        NoxGraphicAttributeSet attributes;
        NoxGraphicAttributeSet current;
        std::uint32_t inheritance = NoxInheritance::kNone;
        int subElement = -1;
        Highlights::Node highlightNode = Highlights::kNowhere;
        NoxHighlight highlight = NoxHighlight::None;
        bool hasCoordinates = false;

        const NoxRepContainer* container = nullptr;
        std::shared_ptr<const BoundsTree> tree;
        NoxRender::Traversal traversal = NoxRender::Traversal::All;
        /// Its children still to come are the steps from `firstStep` up, then the slots from `nextSlot` to `endSlot`.
        std::size_t firstStep = 0;
        std::uint32_t nextSlot = 0;
        std::uint32_t endSlot = 0;
    };

    explicit Walk(NoxRender& render);

    static bool IsAnyRunning();
    static void AddFilter(const NoxRepFilter& filter);
    static void RemoveFilter(const NoxRepFilter& filter);

    void Run(NoxViewpoint& viewpoint);
    void Run(NoxRep& rep);

    const View& GetView() const { return _view; }
    Frame& GetFrame() { return _frames.back(); }
    const Coordinates& GetCoordinates() const { return _coordinates.back(); }
    std::span<NoxRep* const> GetReps() const { return _reps; }
    std::span<const std::uint32_t> GetSlots() const { return _slots; }
    bool IsInSpace() const { return _frames.back().current.IsHidden() != _view.showSpace; }

private:
    class Scope;

    /// A slot, or a node of the frame's tree.
    struct Step {
        std::uint32_t index;
        bool isNode;
    };

    /// Whether every filter in force lets a stamped representation pass; one without a stamp always does.
    static bool Passes(const NoxRep& rep);

    void RunChildren(const NoxRepContainer& container);
    void Advance();
    void Visit(std::uint32_t slot);
    void Enter(NoxRep& rep, std::uint32_t slot);
    void Push(NoxHandle<NoxRep> rep, std::uint32_t slot);
    void Place(const NoxMathTransformation& placement);
    void Open(const NoxRepContainer& container);
    void Expand(std::uint32_t node);
    void PlanInOrder();
    bool HasChildrenLeft() const;
    void Finish(std::size_t frameCount);
    void Pop();

    NoxRender& _render;
    View _view;
    std::vector<Frame> _frames;
    std::vector<Coordinates> _coordinates;
    std::vector<NoxRep*> _reps;
    std::vector<std::uint32_t> _slots;
    std::vector<Step> _steps;
};

} // namespace nox
