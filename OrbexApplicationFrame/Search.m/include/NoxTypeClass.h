/*
 * Holds one type for a search editor: its internal and localized names, an optional super type,
 * and two attribute lists that grow together. Types link to their super types through handles, so
 * a chain can be climbed with GetSuperType until it answers null.
 */
#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"

#include <utility>

/// A type as a search editor describes it.
class NOX_API NoxTypeClass : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxTypeClass, NoxBaseUnknown);

    /// `alias` is the internal name and `typeName` the localized one.
    NoxTypeClass(NoxString alias, NoxUnicodeString typeName, NoxHandle<NoxTypeClass> superType = nullptr)
        : _alias(std::move(alias)), _typeName(std::move(typeName)), _superType(std::move(superType)) {}

    // Appends to both lists in one step, so a position in one names the same attribute in the
    // other. Nothing filters repeats.
    void AppendToAttributesLists(NoxUnicodeString nlsName, NoxString internalName) {
        _attributesNames.Append(std::move(nlsName));
        _attributesInternalNames.Append(std::move(internalName));
    }

    NoxString GetAliasName() const { return _alias; }
    NoxUnicodeString GetTypeName() const { return _typeName; }
    // Null for a type that was built without a super type.
    NoxTypeClass* GetSuperType() const { return _superType.get(); }
    const NoxListValNoxUnicodeString& GetAttributesNamesList() const { return _attributesNames; }

private:
    NoxString _alias;
    NoxUnicodeString _typeName;
    NoxHandle<NoxTypeClass> _superType;
    NoxListValNoxUnicodeString _attributesNames;
    NoxListValNoxString _attributesInternalNames;
};

using NoxListPtrNoxTypeClass = NoxListPtr<NoxTypeClass>;
