#pragma once

#include "NoxApi.h"

/// The graphic properties that new objects are created with. Each value has a set flag: while it is 0 the value is
/// only what the toolbar shows, and new objects take their own default. They are kept in the repository
/// "DefaultGraphicAttributes", which the first call of each session reads, and written back by
/// NoxSaveDefaultAttributesRepository.
NOX_API void NoxGetDefaultCreationColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& set);
NOX_API void NoxSetDefaultCreationColor(unsigned red, unsigned green, unsigned blue, unsigned set);
NOX_API void NoxGetDefaultCreationOpacity(unsigned& opacity, unsigned& set);
NOX_API void NoxSetDefaultCreationOpacity(unsigned opacity, unsigned set);
NOX_API void NoxGetDefaultCreationLineType(unsigned& lineType, unsigned& set);
NOX_API void NoxSetDefaultCreationLineType(unsigned lineType, unsigned set);
NOX_API void NoxGetDefaultCreationWidth(unsigned& width, unsigned& set);
NOX_API void NoxSetDefaultCreationWidth(unsigned width, unsigned set);
NOX_API void NoxGetDefaultCreationSymbolType(unsigned& symbol, unsigned& set);
NOX_API void NoxSetDefaultCreationSymbolType(unsigned symbol, unsigned set);
/// The rendering style: 1 transparent, 2 edge, 4 mesh, 6 mesh and edge, 0 none.
NOX_API void NoxGetDefaultCreationRS(int& style, unsigned& set);
NOX_API void NoxSetDefaultCreationRS(int style, unsigned set);

/// Reads the repository again, forgetting what was set since the last save.
NOX_API void NoxInitializeDefaultAttributesRepository();
NOX_API void NoxSaveDefaultAttributesRepository();

/// Non-zero, as at the start of each session: opacities are drawn as they are. 0: an object is either opaque or half
/// transparent.
NOX_API int NoxGetTransparencyMode();
NOX_API void NoxSetTransparencyMode(int mode);

/// Whether new objects take the default creation values at all. Off at the start of each session.
NOX_API int NoxGetDefaultVPActivation();
NOX_API void NoxSetDefaultVPActivation(int on);
