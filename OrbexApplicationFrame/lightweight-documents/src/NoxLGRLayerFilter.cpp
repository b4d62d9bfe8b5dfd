#include "NoxLGRLayerFilter.h"

#include "Nox2DReps.h"
#include "Nox3DBagRep.h"
#include "Nox3DFilterBagRep.h"
#include "NoxIVisuFilter.h"
#include "NoxLayerNumber.h"
#include "NoxList.h"
#include "NoxRep.h"
#include "NoxVisManager.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::size_t kLayerCount = Nox3DFilterBagRep::kLayerCount;
constexpr int kNoneLayer = static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
constexpr int kMaxLayer = static_cast<int>(NoxLayerNumber::GetMaxLayerNumber());

/// One byte a layer number: 1 visible, 0 hidden.
using VisibleLayers = Nox3DFilterBagRep::LayerTable;

static_assert(kNoneLayer < static_cast<int>(kLayerCount) && kMaxLayer < static_cast<int>(kLayerCount));

/// The table of the manager's visible-layer list; none when the manager cannot give one.
std::optional<VisibleLayers> ReadVisibleLayers() {
    const auto filter = NoxQuery<NoxIVisuFilterOnLGR>(NoxVisManager::GetVisManager());
    if (!filter) {
        return std::nullopt;
    }
    NoxList<int> layers;
    static_cast<void>(filter->GetVisibleLayerList(&layers));
    VisibleLayers table{};
    table[kNoneLayer] = 1;
    if (layers.Size() == 1 && layers[1] == kNoneLayer) {
        std::fill(table.begin(), table.begin() + kMaxLayer + 1, 1);
        return table;
    }
    for (const int layer : layers) {
        if (layer >= 0 && layer < static_cast<int>(kLayerCount)) {
            table[layer] = 1;
        }
    }
    return table;
}

/// The manager's NoxIVisuFilter, asked once a layer number in a pass. Without it every layer is visible.
class LayerQuestions {
public:
    LayerQuestions() : _filter(NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager())) {}

    bool IsVisible(int layer) {
        if (!_filter) {
            return true;
        }
        const auto [answer, added] = _answers.try_emplace(layer, false);
        if (added) {
            answer->second = Succeeded(_filter->IsVisible(nullptr, layer));
        }
        return answer->second;
    }

private:
    NoxHandle<NoxIVisuFilter> _filter;
    std::unordered_map<int, bool> _answers;
};

bool IsFilterable(int layer) {
    return layer >= 0 && layer != kNoneLayer;
}

void Hide(NoxRep& rep) {
    rep.SetShowFreeMode(true);
    rep.SetShowMode(true);
}

/// What a filter hid, and only that, is shown again.
void ShowIfFilterHid(NoxRep& rep) {
    const NoxGraphicAttributeSet& attributes = rep.GetGraphicAttributeSet();
    if (attributes.IsHidden() && attributes.IsShowFree()) {
        rep.SetShowMode(false);
        rep.SetShowFreeMode(false);
    }
}

bool IsBag(NoxRep& rep) {
    return NoxCast<Nox3DBagRep>(&rep) || NoxCast<Nox2DBagRep>(&rep);
}

/// The children that GetChildren answers at the current semantic level.
std::vector<NoxRep*> ChildrenAtLevel(NoxRep& bag) {
    return bag.GetContainer()->GetChildren();
}

/// A light-weight file holds the children of every level, and each of them is filtered.
std::vector<NoxRep*> ChildrenOfEveryLevel(NoxRep& bag) {
    const NoxEverySemanticLevel everyLevel;
    return bag.GetContainer()->GetChildren();
}

/// A bag that filters its children by layer itself.
Nox3DFilterBagRep* AsLayerFilterBag(NoxRep& rep) {
    auto* const bag = NoxCast<Nox3DFilterBagRep>(&rep);
    return bag && bag->GetFilterNumber(NoxVisLayerFilter::GetFilterType()) != 0 ? bag : nullptr;
}

/// Visits each representation below the roots once, parents before children; `visit` answers whether to go below, and
/// `children` gives a bag's.
template <class Visit, class Children>
void Walk(std::span<NoxRep* const> roots, Visit visit, Children children) {
    std::unordered_set<const NoxRep*> visited;
    std::vector<NoxRep*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        NoxRep* const rep = stack.back();
        stack.pop_back();
        if (!rep || !visited.insert(rep).second || !visit(*rep) || !IsBag(*rep)) {
            continue;
        }
        const std::vector<NoxRep*> below = children(*rep);
        stack.insert(stack.end(), below.rbegin(), below.rend());
    }
}

} // namespace

void ApplyLayerFilter(NoxBaseUnknown* document, std::span<NoxRep* const> reps) {
    const std::optional<VisibleLayers> table = ReadVisibleLayers();
    for (NoxRep* const rep : reps) {
        FilterLGRRepresentation(document, rep, table ? table->data() : nullptr);
    }
}

void FilterLGRRepresentation(NoxBaseUnknown* document, NoxRep* rep, const std::uint8_t* visibleLayers) {
    static_cast<void>(document);
    std::optional<LayerQuestions> questions;
    if (!visibleLayers) {
        questions.emplace();
    }
    NoxRep* const roots[] = {rep};
    Walk(
        roots,
        [&](NoxRep& node) {
            const int layer = node.GetLayerNumber();
            if (IsFilterable(layer) && layer <= kMaxLayer &&
                !(visibleLayers ? visibleLayers[layer] != 0 : questions->IsVisible(layer))) {
                Hide(node);
                return false;
            }
            Nox3DFilterBagRep* const filterBag = AsLayerFilterBag(node);
            if (filterBag) {
                filterBag->UpdateLayerFilter(visibleLayers);
            }
            ShowIfFilterHid(node);
            return !filterBag;
        },
        ChildrenOfEveryLevel);
}

void FilterHSFRepresentation(NoxBaseUnknown* document, NoxRep* rep) {
    static_cast<void>(document);
    LayerQuestions questions;
    NoxRep* const roots[] = {rep};
    Walk(
        roots,
        [&](NoxRep& node) {
            if (!IsFilterable(node.GetLayerNumber()) || questions.IsVisible(node.GetLayerNumber())) {
                ShowIfFilterHid(node);
            } else if (!IsBag(node)) {
                Hide(node);
            }
            return true;
        },
        ChildrenAtLevel);
}
