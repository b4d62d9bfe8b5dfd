/*
 * Traverses a scene for a render with explicit stacks instead of recursion. Enter pushes a frame
 * for a representation, lets it draw and opens its container; Finish then advances the top frame
 * until its children are used up, and pops it. Children come from two sources: steps planned from
 * the bounds tree, and the slots the tree does not cover. Frames, coordinates and steps grow and
 * shrink together, and each frame remembers where its own steps start. Scope restores them all
 * when a run ends.
 */
#include "Walk.h"

#include "NoxImmortal.h"
#include "NoxRepContainer.h"

#include <algorithm>
#include <utility>

namespace nox {
namespace {

constexpr std::size_t kUsualDepth = 8;

/// The filters in force, oldest first.
struct Filters {
    std::vector<const NoxRepFilter*> inForce;
};

int runningWalks = 0;

} // namespace

/// Puts the stacks back as they were, even when a representation throws.
class Walk::Scope {
public:
    // The view is saved as well, because a run started inside another one replaces it.
    explicit Scope(Walk& walk) : _walk(walk), _view(walk._view), _frameCount(walk._frames.size()) { ++runningWalks; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    ~Scope() {
        while (_walk._frames.size() > _frameCount) {
            _walk.Pop();
        }
        _walk._view = _view;
        --runningWalks;
    }

private:
    Walk& _walk;
    View _view;
    std::size_t _frameCount;
};

Walk::Walk(NoxRender& render) : _render(render) {
    _frames.reserve(kUsualDepth);
    _coordinates.reserve(kUsualDepth);
    // A base frame and base coordinates stay at the bottom, so that Push and Place find a parent
    // even for the first representation.
    _frames.emplace_back();
    _coordinates.emplace_back();
}

bool Walk::IsAnyRunning() {
    return runningWalks > 0;
}

void Walk::AddFilter(const NoxRepFilter& filter) {
    NoxImmortal<Filters>().inForce.push_back(&filter);
}

void Walk::RemoveFilter(const NoxRepFilter& filter) {
    std::erase(NoxImmortal<Filters>().inForce, &filter);
}

bool Walk::Passes(const NoxRep& rep) {
    // A representation without an identifier is not put to the filters.
    if (!rep.GetIdentificator().GetId()) {
        return true;
    }
    const std::vector<const NoxRepFilter*>& filters = NoxImmortal<Filters>().inForce;
    // By index, since a filter may be added or end while another is asked.
    for (std::size_t index = 0; index < filters.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (!filters[index]->Accepts(rep)) {
            return false;
        }
    }
    return true;
}

void Walk::Run(NoxViewpoint& viewpoint) {
    // The handle keeps the viewpoint alive while callbacks and drawing run.
    const NoxHandle<NoxViewpoint> held(&viewpoint);
    const Scope scope(*this);
    Highlights highlights;
    if (_render.MakesPicture()) {
        // Highlights are pulled before the first frame is pushed, and only for a picture, since
        // nothing else shows them.
        highlights.Add(viewpoint.PullHighlights(NoxHighlight::Selected), NoxHighlight::Selected);
        highlights.Add(viewpoint.PullHighlights(NoxHighlight::Preselected), NoxHighlight::Preselected);
    }
    _view = {&viewpoint, _render.MakesPicture() ? &highlights : nullptr, viewpoint.IsShowSpace()};
    _coordinates.push_back({{}, viewpoint.GetProjection(_render.GetWidth(), _render.GetHeight())});
    Frame& frame = _frames.emplace_back();
    frame.hasCoordinates = true;
    frame.firstStep = _steps.size();

    _render.BeginViewpoint();
    RunChildren(viewpoint._reps);
    // Furtive representations appear in pictures only, so other renders, such as one that gathers
    // bounds, do not meet them.
    if (_render.MakesPicture()) {
        _view.showSpace = true;
        RunChildren(viewpoint._furtiveReps);
    }
    _render.EndViewpoint();
}

void Walk::Run(NoxRep& rep) {
    const Scope scope(*this);
    const std::size_t frameCount = _frames.size();
    Enter(rep, 0);
    Finish(frameCount);
}

void Walk::RunChildren(const NoxRepContainer& container) {
    const std::size_t frameCount = _frames.size();
    Open(container);
    while (HasChildrenLeft()) {
        Advance();
        // The child's whole subtree is finished before the next child starts, which leaves the
        // container's frame on top again.
        Finish(frameCount);
    }
}

void Walk::Finish(std::size_t frameCount) {
    while (_frames.size() > frameCount) {
        if (HasChildrenLeft()) {
            Advance();
        } else {
            // LeaveRep is reached only by representations that EnterRep let in; a refused one is
            // popped in Enter without it.
            _render.LeaveRep(*GetFrame().rep);
            Pop();
        }
    }
}

bool Walk::HasChildrenLeft() const {
    const Frame& frame = _frames.back();
    return _steps.size() > frame.firstStep || frame.nextSlot < frame.endSlot;
}

void Walk::Advance() {
    Frame& frame = GetFrame();
    if (_steps.size() == frame.firstStep) {
        // The slot is advanced before the visit, because Visit may push a frame and leave this
        // reference dangling.
        Visit(frame.nextSlot++);
        return;
    }
    const Step step = _steps.back();
    // The step is copied and removed first, since Expand and Visit can push new ones.
    _steps.pop_back();
    if (step.isNode) {
        Expand(step.index);
    } else {
        Visit(step.index);
    }
}

void Walk::Visit(std::uint32_t slot) {
    const Frame& frame = GetFrame();
    const std::vector<NoxRep*>& slots = frame.container->_slots;
    // Drawing code may remove children or clear the container meanwhile, so a planned slot can be
    // empty or past the end.
    NoxRep* const rep = slot < slots.size() ? slots[slot] : nullptr;
    if (rep && frame.container->Admits(*rep) &&
        (frame.traversal == NoxRender::Traversal::All || _render.IsDrawable(rep->GetExtent()))) {
        Enter(*rep, slot);
    }
}

void Walk::Enter(NoxRep& rep, std::uint32_t slot) {
    const NoxGraphicAttributeSet& attributes = rep.GetGraphicAttributeSet();
    // A hidden representation is passed over if it is show-free or the show space is being walked.
    // Otherwise it is entered, and IsInSpace settles below whether it draws.
    if (attributes.IsHidden() && (attributes.IsShowFree() || _view.showSpace)) {
        return;
    }
    // It is pushed before it is tested, so that filters and the render already find it on the
    // path.
    Push(&rep, slot);
    if (!Passes(rep) || !_render.EnterRep(rep)) {
        Pop();
        return;
    }
    if (const NoxMathTransformationf* const placement = rep.GetPlacement()) {
        Place(*placement);
    }
    if (IsInSpace()) {
        rep.DrawShading(_render);
    }
    if (const NoxRepContainer* const container = rep.GetContainer()) {
        Open(*container);
    }
}

void Walk::Push(NoxHandle<NoxRep> rep, std::uint32_t slot) {
    const Frame& parent = GetFrame();
    Frame frame;
    // Children inherit from attributes, not from current, which starts as a copy of it. The parent
    // is read before _frames grows, as growth may move it.
    frame.attributes = rep->GetGraphicAttributeSet().Under(parent.attributes, parent.inheritance);
    frame.current = frame.attributes;
    frame.inheritance = parent.inheritance | rep->GetInheritanceMode();
    frame.firstStep = _steps.size();
    if (_view.highlights) {
        frame.highlightNode = _view.highlights->Descend(parent.highlightNode, *rep);
        frame.highlight = rep->GetHighlightMode()
                              ? NoxHighlight::Preselected
                              : std::max(parent.highlight, _view.highlights->Get(frame.highlightNode, -1));
    }
    _reps.push_back(rep.get());
    _slots.push_back(slot);
    frame.rep = std::move(rep);
    _frames.push_back(std::move(frame));
}

void Walk::Place(const NoxMathTransformation& placement) {
    const Coordinates& outer = GetCoordinates();
    _coordinates.push_back({outer.matrix * placement, outer.projection.Placed(placement)});
    GetFrame().hasCoordinates = true;
}

void Walk::Pop() {
    Frame& frame = GetFrame();
    // The last count may go here, and the representation's destructor must find the stacks in order.
    const NoxHandle<NoxRep> rep = std::move(frame.rep);
    if (rep) {
        _reps.pop_back();
        _slots.pop_back();
    }
    if (frame.hasCoordinates) {
        _coordinates.pop_back();
    }
    // Steps left over when a walk is cut short by an exception are dropped here.
    _steps.resize(frame.firstStep);
    _frames.pop_back();
}

void Walk::Open(const NoxRepContainer& container) {
    Frame& frame = GetFrame();
    frame.container = &container;
    frame.traversal = _view.viewpoint ? _render.GetTraversal() : NoxRender::Traversal::All;
    frame.tree = frame.traversal == NoxRender::Traversal::All ? nullptr : container.GetTree();
    // With a tree over 100 slots and 3 children added since, the root step covers slots 0 to 99,
    // and 100 to 102 are visited directly. endSlot is fixed now, so children added during the walk
    // are left out.
    frame.nextSlot = frame.tree ? static_cast<std::uint32_t>(frame.tree->GetSlotCount()) : 0;
    frame.endSlot = static_cast<std::uint32_t>(container._slots.size());
    if (frame.tree) {
        _steps.push_back({BoundsTree::kRoot, true});
        if (frame.traversal == NoxRender::Traversal::Culled) {
            PlanInOrder();
        }
    }
}

void Walk::Expand(std::uint32_t index) {
    const Frame& frame = GetFrame();
    const BoundsTree::Node& node = frame.tree->GetNode(index);
    // Rejecting a node drops everything below it without looking at a single child.
    if (!_render.IsDrawable(node.extent)) {
        return;
    }
    if (node.count > 0) {
        for (const std::uint32_t slot : frame.tree->GetSlots(node)) {
            _steps.push_back({slot, false});
        }
        return;
    }
    const auto depthOf = [&](std::uint32_t child) {
        return GetCoordinates().projection.GetNearestDepth(frame.tree->GetNode(child).extent.box);
    };
    std::uint32_t nearer = node.first;
    std::uint32_t farther = node.first + 1;
    if (frame.traversal == NoxRender::Traversal::NearestFirst && depthOf(farther) < depthOf(nearer)) {
        std::swap(nearer, farther);
    }
    // The last step pushed is taken first, so the nearer node goes on top. With depths 5 and 2,
    // the second child is visited before the first.
    _steps.push_back({farther, true});
    _steps.push_back({nearer, true});
}

void Walk::PlanInOrder() {
    std::vector<Step> slots;
    while (_steps.size() > GetFrame().firstStep) {
        const Step step = _steps.back();
        _steps.pop_back();
        if (step.isNode) {
            Expand(step.index);
        } else {
            slots.push_back(step);
        }
    }
    // The culled slots are sorted downwards because steps are taken from the end: 7, 5, 2 are
    // visited as 2, 5, 7, the order they would have without a tree.
    std::sort(slots.begin(), slots.end(), [](const Step& a, const Step& b) { return a.index > b.index; });
    _steps.insert(_steps.end(), slots.begin(), slots.end());
}

} // namespace nox
