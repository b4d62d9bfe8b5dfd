/*
 * Gives an object's alias as its automation name, and fails when the implementation is no
 * ModelObject.
 */
#include "ObjectAdapters.h"

#include "ModelObject.h"

namespace orbex {

HRESULT ObjectAutomation::get_Name(BSTR& name) {
    ModelObject* const object = NoxCast<ModelObject>(GetImpl());
    if (!object) {
        return E_FAIL;
    }
    name = NoxToBSTR(object->GetAlias());
    return S_OK;
}

} // namespace orbex
