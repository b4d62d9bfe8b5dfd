#pragma once

#include "NoxResult.h"

class NoxBaseUnknown;
class NoxPathElement;
class NoxPickPath;
class NoxRep;
class NoxRepPath;

namespace nox {

/// The representations of view-only documents have no model objects, so a pick is told by stand-ins: the document, a
/// NoxModelForRep3D for each picked representation that no object stamps, and a NoxModelForSubElement for the face or
/// edge that was hit. A stamp of `self`, the document's own, stands for the document, which comes first already.
/// The light-weight document also stands for a vertex buffer and the run of it that was hit, by the light models
/// (NoxLightModelForRep3D, NoxLightModelForSubElement), and marks the path as a pick of a sub-element.
HRESULT MakeStandInPath(const NoxBaseUnknown& self, NoxBaseUnknown* document, const NoxPickPath& pick,
                        NoxPathElement& path, bool lightweight);

/// Back from such a path: the document's representation, those of the stand-ins, and the indexes of the sub-elements.
/// The stand-ins of vertex buffers count only `withLight`.
HRESULT MakeStandInRepPath(NoxRep* documentRep, const NoxPathElement& path, NoxRepPath& repPath, bool withLight);

} // namespace nox
