#pragma once

#include "NoxApi.h"

#include <span>

class NoxBaseUnknown;
class NoxRep;

/// Light-weight and HSF representations carry layer numbers but no model objects, so the current filter reaches them
/// through these walks rather than through each object's visibility. A representation of a hidden layer is hidden by
/// setting both its show-free and its hidden mode, and a later pass that finds its layer visible shows it again; the
/// none layer, or a negative one, is never hidden. Each walk visits a shared representation once and keeps no stack of
/// calls, however deep the file nests.

/// The light-weight pass: a hidden bag is hidden whole, and a layer above the maximum is unfiltered. A bag with a layer
/// filter (Nox3DFilterBagRep) is handed the table of visible layers, null without one, and filters its children itself.
/// Bags are walked through their children of every semantic level. It asks the
/// visible layers of the visualization manager's NoxIVisuFilterOnLGR once; without one, the manager's NoxIVisuFilter
/// once a layer, and without that every layer is visible. The document is only passed on.
NOX_API void ApplyLayerFilter(NoxBaseUnknown* document, std::span<NoxRep* const> reps);

/// The HSF pass: a hidden bag stays shown and its children are tested one by one, and every layer number is asked of
/// the manager's NoxIVisuFilter, once a pass. It takes the children of the current semantic level and hands no table to
/// filter bags.
NOX_API void FilterHSFRepresentation(NoxBaseUnknown* document, NoxRep* rep);
