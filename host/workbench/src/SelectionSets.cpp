#include "SelectionSets.h"

#include "ModelObject.h"
#include "NoxIAlias.h"
#include "NoxImmortal.h"
#include "NoxPathElement.h"

#include <string>
#include <unordered_map>

namespace orbex {
namespace {

/// A set is known by its name alone.
class SelectionSet final : public NoxIAlias {
    NOX_CLASS(SelectionSet, NoxBaseUnknown, NoxIAlias);

    explicit SelectionSet(NoxUnicodeString name) : _name(std::move(name)) {}

    void SetAlias(const NoxUnicodeString& alias) override { _name = alias; }
    NoxUnicodeString GetAlias() override { return _name; }

private:
    NoxUnicodeString _name;
};

/// One object for each name, so that a search over many objects makes none.
struct SetsByName : std::unordered_map<std::string, NoxBaseUnknown_var, NoxTextHash, std::equal_to<>> {};

NoxBaseUnknown_var FindSet(const std::string& name) {
    NoxBaseUnknown_var& set = NoxImmortal<SetsByName>()[name];
    if (!set) {
        set = NoxNew<SelectionSet>(NoxUnicodeString(name));
    }
    return set;
}

} // namespace

HRESULT SelectionSets::ListSetsContaining(const NoxPathElement& path, std::vector<NoxBaseUnknown_var>& sets) {
    auto* const object = NoxCast<ModelObject>(path.GetLeaf());
    if (!object) {
        return E_FAIL;
    }
    sets.clear();
    for (const std::string& name : object->GetSets()) {
        sets.push_back(FindSet(name));
    }
    return S_OK;
}

} // namespace orbex
