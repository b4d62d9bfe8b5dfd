#pragma once

#include "NoxIAttributesDescription.h"
#include "NoxIDynamicAttributes.h"
#include "NoxIInstance.h"
#include "NoxISearchMagnitude.h"
#include "NoxITypeDictionary.h"
#include "NoxSearchInformationAdapter.h"
#include "SpatialObject.h"

namespace orbex {

/// Makes the workbench searchable. The catalogs of this name give its localized name and its package.
class ShapesSearch final : public NoxSearchInformationAdapter {
    NOX_CLASS(ShapesSearch, NoxSearchInformationAdapter);
};

NOX_DECLARE_INTERFACE(IShapesSearchFactory);

class IShapesSearchFactory : public virtual NoxIGenericFactory {
    NOX_INTERFACE(IShapesSearchFactory, NoxIGenericFactory);
};

class ShapesSearchFactory final : public NoxSearchInformationFactory, public IShapesSearchFactory {
    NOX_CLASS(ShapesSearchFactory, NoxSearchInformationFactory, IShapesSearchFactory);

    bool Support(const NoxString& className) override { return className == ShapesSearch::ClassName(); }
    NoxBaseUnknown_var Create(const NoxString& interfaceName) override {
        return NoxNew<ShapesSearch>()->FindAdapter(interfaceName);
    }
};

class ShapesLibrary final : public NoxIAddTypeLibrary {
    NOX_CLASS(ShapesLibrary, NoxBaseUnknown, NoxIAddTypeLibrary);

    HRESULT AddTypes(NoxITypeDictionary& dictionary) override;
};

/// A query takes the units that a file takes.
class QueryUnits final : public NoxISearchMagnitude {
    NOX_CLASS(QueryUnits, NoxBaseUnknown, NoxISearchMagnitude);

    HRESULT ConvertToMKS(const NoxUnicodeString& unit, const NoxUnicodeString& number, double& value,
                         double& accuracy) override;
};

/// The type of a kind, whose name lives as long as the program; none when the package declares no type of that name.
std::span<const NoxIType_var> FindTypeOfKind(std::string_view kind);

/// An object with a type of the package. It has no field: the type goes by name. The attributes that its type does not
/// declare are the user's, known by the names that they were given.
class TypedObject : public SpatialObject,
                    public NoxIInstance,
                    public NoxIDynamicAttributes,
                    public NoxIAttributesDescription {
    NOX_CLASS(TypedObject, SpatialObject, NoxIInstance, NoxIDynamicAttributes, NoxIAttributesDescription);

    /// The type that it was given, while the package has it; else that of its kind.
    std::span<const NoxIType_var> GetTypes() override;
    NoxIValue_var GetValue(const NoxUnicodeString& internalName) override;
    /// The user's attributes.
    std::vector<NoxAttributeInfos> ListAttributes() const override;
    /// Without listing the others: a search asks every object for one of them.
    std::optional<NoxAttributeInfos> FindAttribute(const NoxUnicodeString& internalName) const override;

protected:
    using SpatialObject::SpatialObject;

    /// The type of the objects of its kind that were given none; by default the type named as the kind.
    virtual std::string_view GetTypeOfKind() const { return GetKind(); }

private:
    bool Declares(std::string_view name);
    bool DeclaresInternalName(const NoxUnicodeString& internalName);
};

} // namespace orbex
