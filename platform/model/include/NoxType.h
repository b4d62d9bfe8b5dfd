#pragma once

#include "NoxIAttributesDescription.h"
#include "NoxIType.h"

#include <optional>
#include <vector>

/// A type for a package to declare.
class NOX_API NoxType : public NoxIType, public NoxIAttributesDescription {
    NOX_CLASS(NoxType, NoxBaseUnknown, NoxIType, NoxIAttributesDescription);

    NoxType(NoxUnicodeString name, NoxUnicodeString nlsName, NoxIType_var superType = nullptr);

    /// Once the type is in the dictionary, follow this with its UpdateType.
    void AddAttribute(NoxAttributeInfos attribute);

    const NoxUnicodeString& Name() const override { return _name; }
    const NoxUnicodeString& NLSName() const override { return _nlsName; }
    bool IsASortOf(const NoxIType_var& type) const override;
    std::vector<NoxAttributeInfos> ListAttributes() const override;
    /// The inherited one first, as in the list, without making the list.
    std::optional<NoxAttributeInfos> FindAttribute(const NoxUnicodeString& internalName) const override;

private:
    NoxUnicodeString _name;
    NoxUnicodeString _nlsName;
    NoxIType_var _superType;
    std::vector<NoxAttributeInfos> _attributes;
};

/// A descendant of "Enumere".
class NOX_API NoxEnumereType : public NoxType, public NoxIEnumereType {
    NOX_CLASS(NoxEnumereType, NoxType, NoxIEnumereType);

    NoxEnumereType(NoxUnicodeString name, NoxUnicodeString nlsName);

    void AddValue(NoxUnicodeString value, NoxUnicodeString nlsValue);

    HRESULT GetValues(NoxListValNoxUnicodeString& values) const override;
    HRESULT GetNLSValues(NoxListValNoxUnicodeString& values) const override;

private:
    NoxListValNoxUnicodeString _values;
    NoxListValNoxUnicodeString _nlsValues;
};
