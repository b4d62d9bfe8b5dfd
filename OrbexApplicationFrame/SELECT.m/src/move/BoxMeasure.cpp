/*
 * Measures a box by drawing elements into a render that gathers their bounds. MeasureSelected gets
 * the reference objects that SelectionReferences derives from the selected paths, and draws the
 * elements once for each of them. Several references therefore widen the same box, and none leaves
 * it without content. The selection decides only the references; what is drawn is the list that
 * the caller passes.
 */
#include "BoxMeasure.h"

#include "Nox3DBagRep.h"
#include "Nox3DBoundingBoxRender.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxIUIActivate.h"
#include "NoxIVisu.h"
#include "NoxInPlaceSite.h"
#include "NoxSupport.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace nox::select {

namespace {

/// The object on the UI-active path in whose coordinates a selected path is measured; null when it does not count.
NoxBaseUnknown* FindReference(const NoxPathElement& selected, const NoxPathElement& activePath) {
    // Two cases count. If the active path A/B yields B, a selected path A/B/C contains B and is
    // measured in B. A selected path A/D that yields A is measured in A, since the active path
    // contains it. A path that fits neither gives null.
    const NoxIUIActivate_var active = activePath.FindElement<NoxIUIActivate>();
    if (active && selected.Contains(active.get())) {
        return active->GetImpl();
    }
    const NoxIUIActivate_var owner = selected.FindElement<NoxIUIActivate>();
    return owner && activePath.Contains(owner.get()) ? owner->GetImpl() : nullptr;
}

/// The distinct references of a selection, kept on it until it changes: each of its boxes asks for them.
class SelectionReferences : public virtual NoxBaseUnknown {
    NOX_CLASS(SelectionReferences, NoxBaseUnknown);

    const std::vector<NoxBaseUnknown*>& Get(const NoxCSO& selection, const NoxPathElement& activePath) {
        // The revision starts out empty and so differs from every number, which makes the first
        // call collect. A change of the active path also makes the list stale, even with the same
        // selection.
        if (_revision != selection.GetRevision() || _activePath != activePath) {
            _revision = selection.GetRevision();
            // Has to be set before Collect, which compares the selected paths with this copy.
            _activePath = activePath;
            Collect(selection);
        }
        return _references;
    }

private:
    void Collect(const NoxCSO& selection) {
        _references.clear();
        for (const NoxHandle<NoxPathElement>& path : selection.GetPaths()) {
            NoxBaseUnknown* const reference = FindReference(*path, _activePath);
            // Many selected paths usually share a reference. Keeping it once spares the caller
            // from drawing all the elements again for the same result.
            if (reference && std::ranges::find(_references, reference) == _references.end()) {
                _references.push_back(reference);
            }
        }
    }

    std::optional<std::uint64_t> _revision;
    NoxPathElement _activePath; ///< Keeps the references alive.
    std::vector<NoxBaseUnknown*> _references;
};

/// What takes a site's representation from where its own matrix puts it to where it lies in `reference`.
NoxMathTransformation FindCorrection(NoxBaseUnknown& element, NoxRep& rep, NoxBaseUnknown* reference) {
    const NoxInPlace3DSite_var site = NoxQuery<NoxInPlace3DSite>(&element);
    NoxMathTransformation placement;
    // Without a site, a bag with a matrix of its own, or a placement in the reference, the
    // representation is drawn where it already lies.
    if (!site || !NoxCast<Nox3DBagRep>(&rep) || !rep.GetPlacement() ||
        Failed(site->GetPlacement(placement, reference))) {
        return {};
    }
    // The representation still applies its own matrix when drawn, so that is cancelled first. If
    // it shifts by 10 along x and the placement by 25, the correction is a shift of 15. A matrix
    // that has no inverse is not cancelled.
    return placement * NoxMathTransformation(*rep.GetPlacement()).TryInverse().value_or(NoxMathTransformation());
}

void Draw(NoxRender& render, NoxBaseUnknown* element, NoxBaseUnknown* reference) {
    const NoxI3DGeoVisu_var visu = NoxQuery<NoxI3DGeoVisu>(element);
    NoxRep* const rep = visu ? visu->GiveRep() : nullptr;
    if (!rep) {
        return;
    }
    const auto bag = NoxMakeRep<Nox3DBagRep>();
    bag->SetMatrix(FindCorrection(*element, *rep, reference));
    // The element's own representation is borrowed for a single drawing. It has to leave the
    // temporary bag again before that goes away.
    bag->AddChild(*rep);
    bag->Draw(render);
    bag->RemoveChild(*rep);
}

} // namespace

NoxMathBox MeasureSelected(const NoxFrmEditor& editor, std::span<const NoxWeak<NoxBaseUnknown>> elements,
                           const NoxMathTransformation& frame) {
    constexpr int kSupportSize = 100;
    // The render takes coordinates back from the model's to those of `frame`, which needs the
    // inverse of this product. A model matrix that cannot be inverted gives an empty box.
    const std::optional<NoxMathTransformation> fromModel = editor.GetModelMatrix().TryInverse();
    if (!fromModel) {
        return {};
    }
    const NoxSupport support(kSupportSize, kSupportSize);
    Nox3DBoundingBoxRender render(support, *fromModel * frame);
    NoxCSO& selection = *editor.GetCSO();
    auto& references = selection.GetExtension<SelectionReferences>();
    for (NoxBaseUnknown* const reference : references.Get(selection, editor.GetActivePath())) {
        for (const NoxWeak<NoxBaseUnknown>& element : elements) {
            Draw(render, element.get(), reference);
        }
    }
    return render.GetBoundingBox();
}

} // namespace nox::select
