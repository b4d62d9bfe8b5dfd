#include "ShapesSearch.h"

#include "NoxICkeParm.h"
#include "NoxImmortal.h"
#include "NoxType.h"
#include "NoxValue.h"
#include "ShapesTypes.h"
#include "prt/Values.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace orbex {
namespace {

constexpr const char* kPackage = "ShapesPackage";

/// Internal names differ from localized ones, so that the two readings of a query can be told apart.
constexpr std::string_view kInternalPrefix = "Shp";

constexpr std::string_view kRatio = "Ratio";

/// In metres or radians.
constexpr double kAccuracy = 1e-6;

/// The package's types by localized name. A search looks here for every object.
struct Types : std::unordered_map<std::string, NoxIType_var, NoxTextHash, std::equal_to<>> {
    /// Most objects go by the type of their kind, whose name is one of a few static texts: what each of them found,
    /// by the text's address, until the next type is declared.
    struct KindType {
        const char* kind;
        std::span<const NoxIType_var> type;
        /// The internal names asked of its objects, each with whether the type declares it. A search asks every
        /// object for the same few.
        std::vector<std::pair<NoxUnicodeString, bool>> declares;
    };
    std::vector<KindType> byKind;
    /// The place in byKind of the kind found last: the objects of a model come in runs of one kind.
    std::size_t lastKind = 0;
};

/// The magnitudes that measure one quantity, as the package was last loaded.
struct MeasuredTypes {
    NoxIType_var length;
    NoxIType_var angle;

    NoxIType_var Of(Quantity quantity) const { return quantity == Quantity::Length ? length : angle; }
};

/// The units of a file, each with the magnitude that it measures.
class UnitDictionary final : public NoxIParmDictionary {
    NOX_CLASS(UnitDictionary, NoxBaseUnknown, NoxIParmDictionary);

    NoxIType_var FindMagnitudeOfUnit(const NoxUnicodeString& symbol) override {
        const std::optional<Magnitude> one = prt::ReadMagnitude("1" + symbol.Str());
        return one ? NoxImmortal<MeasuredTypes>().Of(one->unit->quantity) : nullptr;
    }
};

/// The value of a magnitude attribute is a parameter of that magnitude.
class MagnitudeValue final : public NoxValue, public NoxICkeParm {
    NOX_CLASS(MagnitudeValue, NoxValue, NoxICkeParm);

    MagnitudeValue(std::string_view name, const Magnitude& magnitude)
        : NoxValue(magnitude.GetMksValue()), _name(name),
          _type(NoxImmortal<MeasuredTypes>().Of(magnitude.unit->quantity)) {}

    NoxUnicodeString Name() const override { return NoxUnicodeString(_name); }
    NoxUnicodeString RelativeName(NoxIParmPublisher*) const override { return Name(); }
    bool IsRenamed() const override { return false; }
    bool IsHidden() const override { return false; }
    NoxIType_var Type() const override { return _type; }

private:
    /// As the attribute spells it; a search reads the value of each object, and seldom its name.
    std::string _name;
    NoxIType_var _type;
};

/// What the values of a literal type look like in a file.
struct Literal {
    const char* builtIn;
    std::string_view description;
    bool (*accepts)(const Attribute::Value& value);
};

template <class... Alternatives>
bool Holds(const Attribute::Value& value) {
    return (std::holds_alternative<Alternatives>(value) || ...);
}

// A file may spell a real without a point.
constexpr Literal kLiterals[] = {
    {NoxBuiltInType::kInteger, "a whole number", Holds<int>},
    {NoxBuiltInType::kReal, "a number", Holds<int, double>},
    {NoxBuiltInType::kString, "a text", Holds<std::string>},
    {NoxBuiltInType::kBoolean, "true or false", Holds<bool>},
    {NoxBuiltInType::kMagnitude, "a number with a unit", Holds<Magnitude>},
};

NoxUnicodeString GetInternalName(std::string_view name) {
    return NoxUnicodeString(kInternalPrefix) + name;
}

/// One type or none.
std::span<const NoxIType_var> FindType(std::string_view name) {
    const Types& types = NoxImmortal<Types>();
    if (types.empty()) {
        NoxGlobalFunctions::GetTypeDictionary()->LoadPackage(kPackage);
    }
    const auto found = types.find(name);
    return found != types.end() ? std::span(&found->second, 1) : std::span<const NoxIType_var>();
}

struct AttributeDeclaration {
    std::string_view name;
    NoxIType_var type;
};

NoxIType_var Declare(NoxITypeDictionary& dictionary, std::string_view name, const NoxIType_var& superType,
                     std::initializer_list<AttributeDeclaration> attributes = {}) {
    const auto type = NoxNew<NoxType>(GetInternalName(name), name, superType);
    for (const AttributeDeclaration& attribute : attributes) {
        type->AddAttribute({GetInternalName(attribute.name), attribute.name, attribute.type});
    }
    if (Failed(dictionary.AddType(type, kPackage))) {
        return nullptr;
    }
    Types& types = NoxImmortal<Types>();
    types.byKind.clear();
    return types[std::string(name)] = type;
}

struct ToContent {
    NoxValue::Content operator()(auto number) const { return number; }
    NoxValue::Content operator()(const Magnitude& magnitude) const { return magnitude.GetMksValue(); }
    NoxValue::Content operator()(const std::string& text) const { return NoxUnicodeString(text); }
    NoxValue::Content operator()(const Enumerator& value) const { return NoxUnicodeString(value.name); }
};

/// The type of a value that no type declares.
struct TypeOfValue {
    NoxIType_var operator()(bool) const { return NoxGlobalFunctions::FindType(NoxBuiltInType::kBoolean); }
    NoxIType_var operator()(int) const { return NoxGlobalFunctions::FindType(NoxBuiltInType::kInteger); }
    NoxIType_var operator()(double) const { return NoxGlobalFunctions::FindType(NoxBuiltInType::kReal); }
    NoxIType_var operator()(const Magnitude& magnitude) const {
        return NoxImmortal<MeasuredTypes>().Of(magnitude.unit->quantity);
    }
    NoxIType_var operator()(const std::string&) const { return NoxGlobalFunctions::FindType(NoxBuiltInType::kString); }
    NoxIType_var operator()(const Enumerator&) const { return NoxGlobalFunctions::FindType(NoxBuiltInType::kString); }
};

/// What the values of an attribute of that type must be, when the value is not one of them; else nothing.
std::optional<std::string> DescribeExpected(NoxIType& type, const Attribute::Value& value) {
    if (const auto enumeration = NoxQuery<NoxIEnumereType>(&type)) {
        NoxListValNoxUnicodeString names;
        enumeration->GetValues(names);
        const auto* const given = std::get_if<Enumerator>(&value);
        if (given && names.Contains(NoxUnicodeString(given->name))) {
            return std::nullopt;
        }
        std::string list;
        for (const NoxUnicodeString& name : names) {
            list.append(list.empty() ? "" : ", ").append(name.View());
        }
        return "one of " + list;
    }
    if (const NoxIType_var& length = NoxImmortal<MeasuredTypes>().length; length && type.IsASortOf(length)) {
        const auto* const magnitude = std::get_if<Magnitude>(&value);
        return magnitude && magnitude->unit->quantity == Quantity::Length ? std::nullopt
                                                                          : std::optional<std::string>("a length");
    }
    for (const Literal& literal : kLiterals) {
        if (type.IsASortOf(NoxGlobalFunctions::FindType(literal.builtIn))) {
            return literal.accepts(value) ? std::nullopt : std::optional<std::string>(literal.description);
        }
    }
    return std::nullopt;
}

NoxAttributeInfos UsersAttribute(const Attribute& attribute) {
    const NoxUnicodeString name(attribute.name);
    return {name, name, std::visit(TypeOfValue(), attribute.value)};
}

} // namespace

HRESULT ShapesLibrary::AddTypes(NoxITypeDictionary& dictionary) {
    const auto builtIn = &NoxGlobalFunctions::FindType;

    const auto length = NoxNew<NoxType>(GetInternalName("Length"), "Length", builtIn(NoxBuiltInType::kMagnitude));
    NoxImmortal<MeasuredTypes>() = {
        length, NoxNew<NoxType>(GetInternalName("Angle"), "Angle", builtIn(NoxBuiltInType::kMagnitude))};
    NoxCkeGlobalFunctions::SetParmDictionary(NoxNew<UnitDictionary>());
    const auto finish = NoxNew<NoxEnumereType>(GetInternalName("Finish"), "Finish");
    for (const char* value : {"Rough", "Polished"}) {
        finish->AddValue(value, value);
    }
    dictionary.AddType(finish, kPackage);

    const NoxIType_var solid = Declare(dictionary, "Solid", nullptr);
    Declare(dictionary, "Box", solid,
            {{"Length", length},
             {"Holes", builtIn(NoxBuiltInType::kInteger)},
             {kRatio, builtIn(NoxBuiltInType::kReal)},
             {"Material", builtIn(NoxBuiltInType::kString)},
             {"Hollow", builtIn(NoxBuiltInType::kBoolean)},
             {"Finish", finish}});
    Declare(dictionary, "Sphere", solid);
    Declare(dictionary, "Rod", solid, {{"Length", length}});
    Declare(dictionary, "Line", Declare(dictionary, "Curve", nullptr));
    Declare(dictionary, "Plane", Declare(dictionary, "Surface", nullptr));
    // The kinds of geometry that the built-in favourites name; not every one has objects in the sample.
    for (const char* const kind : {"Point", "Sketch", "AxisSystem", "Annotation"}) {
        Declare(dictionary, kind, nullptr);
    }
    return S_OK;
}

HRESULT QueryUnits::ConvertToMKS(const NoxUnicodeString& unit, const NoxUnicodeString& number, double& value,
                                 double& accuracy) {
    std::string text = (number + unit).Str();
    std::ranges::replace(text, ',', '.');
    const std::optional<Magnitude> magnitude = prt::ReadMagnitude(text);
    if (!magnitude) {
        return E_FAIL;
    }
    value = magnitude->GetMksValue();
    accuracy = kAccuracy;
    return S_OK;
}

namespace {

Types::KindType& FindKindType(std::string_view kind) {
    Types& types = NoxImmortal<Types>();
    auto& known = types.byKind;
    if (types.lastKind < known.size() && known[types.lastKind].kind == kind.data()) {
        return known[types.lastKind];
    }
    auto found = std::ranges::find(known, kind.data(), &Types::KindType::kind);
    if (found == known.end()) {
        const std::span<const NoxIType_var> type = FindType(kind);
        found = known.insert(known.end(), Types::KindType{.kind = kind.data(), .type = type, .declares = {}});
    }
    types.lastKind = static_cast<std::size_t>(found - known.begin());
    return *found;
}

bool AnyDeclares(std::span<const NoxIType_var> types, const NoxUnicodeString& internalName) {
    return std::ranges::any_of(types, [&](const NoxIType_var& type) {
        const auto description = NoxQuery<NoxIAttributesDescription>(type);
        return description && description->FindAttribute(internalName);
    });
}

} // namespace

std::span<const NoxIType_var> FindTypeOfKind(std::string_view kind) {
    return FindKindType(kind).type;
}

bool AddShapesType(std::string_view name, std::string_view superType) {
    const std::span<const NoxIType_var> super = FindType(superType);
    if (name.empty() || (super.empty() && !superType.empty())) {
        return false;
    }
    return Declare(*NoxGlobalFunctions::GetTypeDictionary(), name, super.empty() ? nullptr : super[0]) != nullptr;
}

std::optional<std::string> FindTypeFault(ModelObject& object) {
    auto* const typed = NoxCast<TypedObject>(&object);
    const std::string_view given = object.GetTypeName();
    if (!typed) {
        return given.empty() ? std::nullopt
                             : std::optional("an object of the kind " + prt::Cite(object.GetKind()) + " has no type");
    }
    if (!given.empty() && FindType(given).empty()) {
        return "unknown type " + prt::Cite(given);
    }
    for (const NoxIType_var& type : typed->GetTypes()) {
        const auto description = NoxQuery<NoxIAttributesDescription>(type);
        for (const Attribute& attribute : object.GetAttributes()) {
            const std::optional<NoxAttributeInfos> declared =
                description ? description->FindAttribute(GetInternalName(attribute.name)) : std::nullopt;
            const std::optional<std::string> expected =
                declared && declared->Type() ? DescribeExpected(*declared->Type(), attribute.value) : std::nullopt;
            if (expected) {
                return prt::Cite(attribute.name) + " of a " + prt::Cite(type->NLSName().View()) + " is " + *expected;
            }
        }
    }
    return std::nullopt;
}

std::span<const NoxIType_var> TypedObject::GetTypes() {
    const std::string_view given = GetTypeName();
    const std::span<const NoxIType_var> types = given.empty() ? std::span<const NoxIType_var>() : FindType(given);
    return types.empty() ? FindTypeOfKind(GetTypeOfKind()) : types;
}

bool TypedObject::Declares(std::string_view name) {
    return DeclaresInternalName(GetInternalName(name));
}

bool TypedObject::DeclaresInternalName(const NoxUnicodeString& internalName) {
    if (!GetTypeName().empty()) {
        return AnyDeclares(GetTypes(), internalName);
    }
    // What the type of a kind declares is known until the next type is declared, which forgets every kind's type.
    Types::KindType& kind = FindKindType(GetTypeOfKind());
    const auto known = std::ranges::find(kind.declares, internalName, &std::pair<NoxUnicodeString, bool>::first);
    if (known != kind.declares.end()) {
        return known->second;
    }
    const bool declares = AnyDeclares(kind.type, internalName);
    kind.declares.emplace_back(internalName, declares);
    return declares;
}

std::vector<NoxAttributeInfos> TypedObject::ListAttributes() const {
    auto& self = const_cast<TypedObject&>(*this);
    std::vector<NoxAttributeInfos> listed;
    for (const Attribute& attribute : self.GetAttributes()) {
        if (!self.Declares(attribute.name)) {
            listed.push_back(UsersAttribute(attribute));
        }
    }
    return listed;
}

std::optional<NoxAttributeInfos> TypedObject::FindAttribute(const NoxUnicodeString& internalName) const {
    auto& self = const_cast<TypedObject&>(*this);
    const std::span<const Attribute> attributes = self.GetAttributes();
    const auto attribute = std::ranges::find(attributes, internalName.View(), &Attribute::name);
    if (attribute == attributes.end() || self.Declares(attribute->name)) {
        return std::nullopt;
    }
    return UsersAttribute(*attribute);
}

NoxIValue_var TypedObject::GetValue(const NoxUnicodeString& internalName) {
    const bool declared = internalName.StartsWith(kInternalPrefix);
    const std::string_view name = declared ? internalName.View().substr(kInternalPrefix.size()) : internalName.View();
    const std::span<const Attribute> attributes = GetAttributes();
    const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
    // A declared attribute is asked by the internal name that its type knows it by.
    if (attribute == attributes.end() || declared != (declared ? DeclaresInternalName(internalName) : Declares(name))) {
        return nullptr;
    }
    // A file may spell a real without a point.
    if (const int* const whole = std::get_if<int>(&attribute->value); whole && name == kRatio) {
        return NoxNew<NoxValue>(static_cast<double>(*whole));
    }
    if (const auto* const magnitude = std::get_if<Magnitude>(&attribute->value)) {
        return NoxNew<MagnitudeValue>(name, *magnitude);
    }
    return NoxNew<NoxValue>(std::visit(ToContent(), attribute->value));
}

} // namespace orbex
