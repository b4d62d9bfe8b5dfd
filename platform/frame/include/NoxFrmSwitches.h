#pragma once

#include "NoxApi.h"

// The switches of a session: each session starts from their first values.

/// Whether short help is shown in balloons; it is at first.
extern NOX_API bool NoxFrmBalloons;

/// True while the Select command fills a contextual menu.
extern NOX_API bool NoxFrmCtxMenu;

/// The largest selection whose objects are looked at one by one, for moving them or for their menu: 1000 at first.
NOX_API int NoxGetMaxSelectionMove();
NOX_API void NoxSetMaxSelectionMove(int count);

/// Whether selected objects are moved by the handles of their bounding box; they are not at first.
NOX_API bool NoxGetBoundingBoxSelectionMode();
NOX_API void NoxSetBoundingBoxSelectionMode(bool on);
