#pragma once

// The extensions by which the library reaches the objects of sample documents: small adapters onto ModelObject.

#include "NoxAutomationObject.h"
#include "NoxExtISelectShow.h"

namespace orbex {

/// An object of a sample document as scripts and journals name it: by its name in the document.
class ObjectAutomation final : public NoxAutomationObject {
    NOX_CLASS(ObjectAutomation, NoxAutomationObject);

    ObjectAutomation() : NoxAutomationObject(OrbexBase::ClassName(), 0) {}

    HRESULT get_Name(BSTR& name) override;
};

/// What the hide/show command hides or shows on a path: the deepest object of a sample document on it, never a face
/// or an edge that a pick reached.
class ObjectSelectShow final : public NoxExtISelectShow {
    NOX_CLASS(ObjectSelectShow, NoxExtISelectShow);

    NoxBaseUnknown* GetElement(NoxPathElement* /*path*/) override { return GetImpl(); }
};

} // namespace orbex
