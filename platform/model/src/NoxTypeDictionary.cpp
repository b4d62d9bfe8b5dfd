#include "NoxICkeParm.h"
#include "NoxITypeDictionary.h"
#include "NoxImmortal.h"
#include "NoxObject.h"
#include "NoxType.h"
#include "NoxWeak.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kBuiltInPackage = "NoxLiterals";

/// Types by a name that several may share, in the order of their addition.
class TypesByName {
public:
    void Add(const NoxUnicodeString& name, const NoxIType_var& type) { _types[name].Append(type); }
    void Remove(const NoxUnicodeString& name, const NoxIType_var& type) { _types[name].RemoveValue(type); }

    NoxListValNoxIType_var All(const NoxUnicodeString& name) const {
        const auto found = _types.find(name);
        return found != _types.end() ? found->second : NoxListValNoxIType_var();
    }

    HRESULT First(const NoxUnicodeString& name, NoxIType_var& type) const {
        const auto found = _types.find(name);
        if (found == _types.end() || found->second.IsEmpty()) {
            return E_FAIL;
        }
        type = found->second[1];
        return S_OK;
    }

private:
    std::unordered_map<NoxUnicodeString, NoxListValNoxIType_var> _types;
};

class NoxTypeDictionary final : public NoxITypeDictionary, public NoxIBrowseTypeDictionary {
    NOX_CLASS(NoxTypeDictionary, NoxBaseUnknown, NoxITypeDictionary, NoxIBrowseTypeDictionary);

    NoxTypeDictionary() {
        using Type = NoxBuiltInType;
        const NoxIType_var literal = NoxNew<NoxType>(Type::kLiteral, Type::kLiteral);
        AddType(literal, kBuiltInPackage, Listing::Browsable);
        for (const char* name :
             {Type::kString, Type::kInteger, Type::kReal, Type::kMagnitude, Type::kBoolean, Type::kEnumere}) {
            AddType(NoxNew<NoxType>(name, name, literal), kBuiltInPackage, Listing::Browsable);
        }
        _loaded.insert(kBuiltInPackage);
    }

    HRESULT LoadPackage(const NoxUnicodeString& package) override {
        if (_loaded.contains(package)) {
            return S_OK;
        }
        const auto library = NoxQueryLateType<NoxIAddTypeLibrary>(package);
        if (!library) {
            return E_FAIL;
        }
        // Marked first, since packages may load each other.
        _loaded.insert(package);
        const HRESULT result = library->AddTypes(*this);
        if (Failed(result)) {
            _loaded.erase(package);
        }
        return result;
    }

    HRESULT AddType(const NoxIType_var& type, const NoxUnicodeString& packageName, Listing listing) override {
        NoxIType_var namesake;
        if (!type || _places.contains(type) || Succeeded(FindTypeInPackage(type->Name(), packageName, namesake))) {
            return E_FAIL;
        }
        Package& package = _packages[packageName];
        package.types.Append(type);
        package.byName.Add(type->Name(), type);
        package.byNLSName.Add(type->NLSName(), type);
        _byName.Add(type->Name(), type);
        _places[type] = {packageName, listing};
        return Tell(&NoxITypeDictionaryListener::TypeAdded, type);
    }

    HRESULT UpdateType(const NoxIType_var& type) override {
        return _places.contains(type) ? Tell(&NoxITypeDictionaryListener::TypeUpdated, type) : E_FAIL;
    }

    HRESULT RemoveType(const NoxIType_var& type) override {
        NoxUnicodeString packageName;
        if (Failed(GetPackage(type, packageName))) {
            return E_FAIL;
        }
        Package& package = _packages[packageName];
        package.types.RemoveValue(type);
        package.byName.Remove(type->Name(), type);
        package.byNLSName.Remove(type->NLSName(), type);
        _byName.Remove(type->Name(), type);
        Tell(&NoxITypeDictionaryListener::TypeRemoved, type);
        _places.erase(type);
        return S_OK;
    }

    NoxListValNoxIType_var ListTypes(const NoxUnicodeString& package) const override {
        return GetContents(package).types;
    }

    NoxListValNoxIType_var ListBrowsableTypes(const NoxUnicodeString& package) const override {
        NoxListValNoxIType_var types = ListTypes(package);
        types.RemoveIf([this](const NoxIType_var& type) { return _places.at(type).listing != Listing::Browsable; });
        return types;
    }

    HRESULT FindType(const NoxUnicodeString& internalName, NoxIType_var& type) const override {
        return _byName.First(internalName, type);
    }

    HRESULT FindTypeInPackage(const NoxUnicodeString& internalName, const NoxUnicodeString& package,
                              NoxIType_var& type) const override {
        return GetContents(package).byName.First(internalName, type);
    }

    HRESULT FindNLSTypesInPackages(const NoxUnicodeString& nlsName, const NoxListValNoxUnicodeString& packages,
                                   NoxListValNoxIType_var& types) const override {
        const int sizeBefore = types.Size();
        for (const NoxUnicodeString& package : packages) {
            types.Append(GetContents(package).byNLSName.All(nlsName));
        }
        return types.Size() > sizeBefore ? S_OK : E_FAIL;
    }

    HRESULT GetPackage(const NoxIType_var& type, NoxUnicodeString& package) const override {
        const auto place = _places.find(type);
        if (place == _places.end()) {
            return E_FAIL;
        }
        package = place->second.package;
        return S_OK;
    }

    void AddListener(NoxITypeDictionaryListener& listener) override {
        if (!IsListening(&listener)) {
            _listeners.emplace_back(&listener);
        }
    }

    void RemoveListener(NoxITypeDictionaryListener& listener) override {
        std::erase_if(_listeners, [&](const Listener& other) { return !other.get() || other.get() == &listener; });
    }

private:
    using Listener = NoxWeak<NoxITypeDictionaryListener>;

    struct Package {
        NoxListValNoxIType_var types;
        TypesByName byName;
        TypesByName byNLSName;
    };

    struct Place {
        NoxUnicodeString package;
        Listing listing;
    };

    const Package& GetContents(const NoxUnicodeString& package) const {
        const auto found = _packages.find(package);
        return found != _packages.end() ? found->second : _unknownPackage;
    }

    bool IsListening(const NoxITypeDictionaryListener* listener) const {
        return listener && std::ranges::find(_listeners, listener, &Listener::get) != _listeners.end();
    }

    HRESULT Tell(HRESULT (NoxITypeDictionaryListener::*event)(const NoxIType_var&), const NoxIType_var& type) {
        for (const Listener& listener : std::vector(_listeners)) {
            if (IsListening(listener.get())) {
                (listener.get()->*event)(type);
            }
        }
        return S_OK;
    }

    std::unordered_map<NoxUnicodeString, Package> _packages;
    const Package _unknownPackage;
    std::unordered_set<NoxUnicodeString> _loaded;
    TypesByName _byName;
    std::unordered_map<NoxIType_var, Place> _places;
    std::vector<Listener> _listeners;
};

} // namespace

NoxIType_var NoxITypeDictionary::FindTypeInPackages(const NoxUnicodeString& internalName,
                                                    const NoxListValNoxUnicodeString& packages) const {
    NoxIType_var type;
    for (const NoxUnicodeString& package : packages) {
        if (Succeeded(FindTypeInPackage(internalName, package, type))) {
            break;
        }
    }
    return type;
}

NoxITypeDictionary_var NoxGlobalFunctions::GetTypeDictionary() {
    return &NoxImmortal<NoxTypeDictionary>();
}

NoxIType_var NoxGlobalFunctions::FindType(const NoxUnicodeString& internalName) {
    NoxIType_var type;
    GetTypeDictionary()->FindType(internalName, type);
    return type;
}

NoxIParmDictionary_var NoxCkeGlobalFunctions::GetParmDictionary() {
    return NoxImmortal<NoxIParmDictionary_var>();
}

void NoxCkeGlobalFunctions::SetParmDictionary(NoxIParmDictionary_var dictionary) {
    NoxImmortal<NoxIParmDictionary_var>() = std::move(dictionary);
}
