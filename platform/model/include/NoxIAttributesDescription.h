#pragma once

#include "NoxIType.h"

#include <optional>
#include <utility>
#include <vector>

/// Describes one attribute of a type.
class NoxAttributeInfos {
public:
    NoxAttributeInfos(NoxUnicodeString name, NoxUnicodeString nlsName, NoxIType_var type, bool visible = true)
        : _name(std::move(name)), _nlsName(std::move(nlsName)), _type(std::move(type)), _visible(visible) {}

    const NoxUnicodeString& Name() const { return _name; }
    /// May be empty.
    const NoxUnicodeString& NLSName() const { return _nlsName; }
    /// The type of its values; may be null.
    const NoxIType_var& Type() const { return _type; }
    bool IsVisible() const { return _visible; }

private:
    NoxUnicodeString _name;
    NoxUnicodeString _nlsName;
    NoxIType_var _type;
    bool _visible;
};

NOX_DECLARE_INTERFACE(NoxIAttributesDescription);

/// The attributes of a type, or of an object that has attributes of its own.
class NOX_API NoxIAttributesDescription : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIAttributesDescription, NoxBaseUnknown);

    /// In order, the inherited ones first.
    virtual std::vector<NoxAttributeInfos> ListAttributes() const = 0;

    /// From the list; an implementation that can find one attribute without listing them all does so.
    virtual std::optional<NoxAttributeInfos> FindAttribute(const NoxUnicodeString& internalName) const;
    std::optional<NoxAttributeInfos> FindNLSAttribute(const NoxUnicodeString& nlsName) const;
};
