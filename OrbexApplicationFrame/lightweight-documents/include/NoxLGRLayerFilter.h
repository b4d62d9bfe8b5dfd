#pragma once

#include "NoxApi.h"

#include <cstdint>
#include <span>

class NoxBaseUnknown;
class NoxRep;

/// Light-weight and HSF representations carry layer numbers but no model objects, so the current filter reaches them
/// through these walks rather than through each object's visibility. A representation of a hidden layer is hidden by
/// setting both its show-free and its hidden mode, and a later pass that finds its layer visible shows it again; the
/// none layer, or a negative one, is never hidden. Each walk visits a shared representation once and keeps no stack of
/// calls, however deep the file nests.

/// The light-weight pass over representations read together: it asks the visible layers of the visualization
/// manager's NoxIVisuFilterOnLGR once and filters each representation with that table, or with none when the manager
/// cannot give one. The document is only passed on.
NOX_API void ApplyLayerFilter(NoxBaseUnknown* document, std::span<NoxRep* const> reps);

/// The light-weight walk of one representation and its descendants: a hidden bag is hidden whole, and a layer above
/// the maximum is unfiltered. `visibleLayers` holds one byte a layer number (Nox3DFilterBagRep::kLayerCount of them),
/// 1 for visible; without it the manager's NoxIVisuFilter is asked once a layer, and without that every layer is
/// visible. A bag with a layer filter (Nox3DFilterBagRep) is handed the table, null or not, and filters its children
/// itself. Bags are walked through their children of every semantic level.
NOX_API void FilterLGRRepresentation(NoxBaseUnknown* document, NoxRep* rep, const std::uint8_t* visibleLayers);

/// The HSF pass: a hidden bag stays shown and its children are tested one by one, and every layer number is asked of
/// the manager's NoxIVisuFilter, once a pass. It takes the children of the current semantic level and hands no table to
/// filter bags.
NOX_API void FilterHSFRepresentation(NoxBaseUnknown* document, NoxRep* rep);
