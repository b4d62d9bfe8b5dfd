/*
 * Keeps, for every model object on the selected path, a weak reference to its successor there, so
 * that asking object after object for its one child walks down that path.
 */
#include "Alternatives.h"

#include "NoxPathElement.h"

namespace orbex {

void Alternatives::SetSelectedPath(const NoxPathElement& path) {
    for (int index = 0; index < path.GetSize(); ++index) {
        if (ModelObject* const object = NoxCast<ModelObject>(path[index])) {
            object->GetExtension<Alternatives>()._nextOnPath = NoxCast<ModelObject>(path[index + 1]);
        }
    }
}

std::vector<NoxBaseUnknown_var> Alternatives::GetChildren() {
    // Without a successor the line of descent ends here.
    if (!_nextOnPath) {
        return {};
    }
    return {_nextOnPath.lock()};
}

std::vector<NoxUnicodeString> Alternatives::GetIdentifiers() {
    return NoxCast<ModelObject>(GetImpl())->GetIdentifiers();
}

} // namespace orbex
