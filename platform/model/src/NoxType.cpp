#include "NoxType.h"

#include "NoxITypeDictionary.h"

#include <algorithm>
#include <utility>

namespace {

template <class NameOf>
std::optional<NoxAttributeInfos> Find(std::vector<NoxAttributeInfos> attributes, const NoxUnicodeString& name,
                                      NameOf nameOf) {
    const auto found = std::ranges::find(attributes, name, nameOf);
    return found != attributes.end() ? std::optional(std::move(*found)) : std::nullopt;
}

} // namespace

std::optional<NoxAttributeInfos> NoxIAttributesDescription::FindAttribute(const NoxUnicodeString& internalName) const {
    return Find(ListAttributes(), internalName, &NoxAttributeInfos::Name);
}

std::optional<NoxAttributeInfos> NoxIAttributesDescription::FindNLSAttribute(const NoxUnicodeString& nlsName) const {
    return Find(ListAttributes(), nlsName, &NoxAttributeInfos::NLSName);
}

NoxType::NoxType(NoxUnicodeString name, NoxUnicodeString nlsName, NoxIType_var superType)
    : _name(std::move(name)), _nlsName(std::move(nlsName)), _superType(std::move(superType)) {}

void NoxType::AddAttribute(NoxAttributeInfos attribute) {
    _attributes.push_back(std::move(attribute));
}

bool NoxType::IsASortOf(const NoxIType_var& type) const {
    return NoxSameObject(this, type.get()) || (_superType && _superType->IsASortOf(type));
}

std::vector<NoxAttributeInfos> NoxType::ListAttributes() const {
    const auto inherited = NoxQuery<NoxIAttributesDescription>(_superType);
    std::vector<NoxAttributeInfos> all = inherited ? inherited->ListAttributes() : std::vector<NoxAttributeInfos>();
    all.insert(all.end(), _attributes.begin(), _attributes.end());
    return all;
}

std::optional<NoxAttributeInfos> NoxType::FindAttribute(const NoxUnicodeString& internalName) const {
    const auto inherited = NoxQuery<NoxIAttributesDescription>(_superType);
    if (std::optional<NoxAttributeInfos> found = inherited ? inherited->FindAttribute(internalName) : std::nullopt) {
        return found;
    }
    const auto own = std::ranges::find(_attributes, internalName, &NoxAttributeInfos::Name);
    return own != _attributes.end() ? std::optional(*own) : std::nullopt;
}

NoxEnumereType::NoxEnumereType(NoxUnicodeString name, NoxUnicodeString nlsName)
    : NoxType(std::move(name), std::move(nlsName), NoxGlobalFunctions::FindType(NoxBuiltInType::kEnumere)) {}

void NoxEnumereType::AddValue(NoxUnicodeString value, NoxUnicodeString nlsValue) {
    _values.Append(std::move(value));
    _nlsValues.Append(std::move(nlsValue));
}

HRESULT NoxEnumereType::GetValues(NoxListValNoxUnicodeString& values) const {
    values = _values;
    return S_OK;
}

HRESULT NoxEnumereType::GetNLSValues(NoxListValNoxUnicodeString& values) const {
    values = _nlsValues;
    return S_OK;
}
