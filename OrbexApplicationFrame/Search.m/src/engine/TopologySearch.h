#pragma once

#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxString.h"

/// Adds to `out` the paths of the topological cells of the kind `type` whose father is the leaf of `reference` or,
/// when `deep` is set, that lie anywhere below it. The cells come from the topology service, asked once for each part
/// container that a search goes through; a cell is handed out once in a search.
///
/// `fatherReference` is the path down to the father of `reference`, which is most often the object alone; it may be
/// null. The engine empties what is kept at the start of each search.
void LocalSearchTopology(const NoxPathElement* fatherReference, const NoxString& type, const NoxPathElement* reference,
                         NoxSO* out, bool deep);

namespace nox::search {

/// The same for an object whose father's path is `fatherReference`, without a path of its own; false, at the cost of a
/// lookup, when it has no cells.
bool LocalSearchTopology(const NoxPathElement& fatherReference, const NoxString& type, NoxBaseUnknown& object,
                         NoxSO& out, bool deep);

/// Forgets the cells of the last search, and the topology service.
void EmptyTopologyBuffer();

/// The paths of `cells` as they lie below `fatherPath`: each takes the elements of `fatherPath` above its top one. The
/// paths are taken from the last to the first.
void FillFromTopology(const NoxPathElement& fatherPath, const NoxSO& cells, NoxSO& out);

} // namespace nox::search
