#pragma once

#include "NoxIInstance.h"
#include "NoxIType.h"

NOX_DECLARE_INTERFACE(NoxITypeDictionary);
NOX_DECLARE_INTERFACE(NoxIBrowseTypeDictionary);
NOX_DECLARE_INTERFACE(NoxITypeDictionaryListener);
NOX_DECLARE_INTERFACE(NoxIAddTypeLibrary);

/// The internal names of the types that every dictionary has. The others descend from "Literal".
struct NoxBuiltInType {
    static constexpr const char* kLiteral = "Literal";
    static constexpr const char* kString = "String";
    static constexpr const char* kInteger = "Integer";
    static constexpr const char* kReal = "Real";
    static constexpr const char* kMagnitude = "Magnitude";
    static constexpr const char* kBoolean = "Boolean";
    static constexpr const char* kEnumere = "Enumere";
};

/// The knowledge types of the session, by package. An internal name is unique within its package.
/// Lookups answer E_FAIL and leave their result alone when they find nothing.
class NOX_API NoxITypeDictionary : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxITypeDictionary, NoxBaseUnknown);

    /// Whether NoxIBrowseTypeDictionary lists a type.
    enum class Listing { Browsable, Internal };

    /// Runs the package's NoxIAddTypeLibrary, once: loading it again notifies nobody. E_FAIL when it has none.
    virtual HRESULT LoadPackage(const NoxUnicodeString& package) = 0;

    /// Each tells the listeners at once. E_FAIL for a name that the package has already, or an unknown type.
    virtual HRESULT AddType(const NoxIType_var& type, const NoxUnicodeString& package,
                            Listing listing = Listing::Browsable) = 0;
    virtual HRESULT UpdateType(const NoxIType_var& type) = 0;
    virtual HRESULT RemoveType(const NoxIType_var& type) = 0;

    /// In the order of their addition.
    virtual NoxListValNoxIType_var ListTypes(const NoxUnicodeString& package) const = 0;

    /// Of several types of that name, the one added first.
    virtual HRESULT FindType(const NoxUnicodeString& internalName, NoxIType_var& type) const = 0;
    virtual HRESULT FindTypeInPackage(const NoxUnicodeString& internalName, const NoxUnicodeString& package,
                                      NoxIType_var& type) const = 0;
    /// Appends every type of that localized name, package by package.
    virtual HRESULT FindNLSTypesInPackages(const NoxUnicodeString& nlsName, const NoxListValNoxUnicodeString& packages,
                                           NoxListValNoxIType_var& types) const = 0;
    virtual HRESULT GetPackage(const NoxIType_var& type, NoxUnicodeString& package) const = 0;

    /// A listener is held weakly, and may leave while it is being told.
    virtual void AddListener(NoxITypeDictionaryListener& listener) = 0;
    virtual void RemoveListener(NoxITypeDictionaryListener& listener) = 0;

    /// The first of the packages that has the type gives it; null when none has.
    NoxIType_var FindTypeInPackages(const NoxUnicodeString& internalName,
                                    const NoxListValNoxUnicodeString& packages) const;
};

/// The types that are offered to the user.
class NOX_API NoxIBrowseTypeDictionary : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIBrowseTypeDictionary, NoxBaseUnknown);

    virtual NoxListValNoxIType_var ListBrowsableTypes(const NoxUnicodeString& package) const = 0;
};

/// Bound to the late type named after a package, it adds that package's types.
class NOX_API NoxIAddTypeLibrary : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIAddTypeLibrary, NoxBaseUnknown);

    virtual HRESULT AddTypes(NoxITypeDictionary& dictionary) = 0;
};

class NOX_API NoxITypeDictionaryListener : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxITypeDictionaryListener, NoxBaseUnknown);

    virtual HRESULT Instanciated(const NoxIType_var& type, const NoxIInstance_var& instance) = 0;
    virtual HRESULT TypeAdded(const NoxIType_var& type) = 0;
    virtual HRESULT TypeUpdated(const NoxIType_var& type) = 0;
    /// The dictionary can still tell the type's package.
    virtual HRESULT TypeRemoved(const NoxIType_var& type) = 0;
    virtual HRESULT MethodAdded(const NoxIType_var& type, const NoxUnicodeString& method) = 0;
    virtual HRESULT MethodRemoved(const NoxIType_var& type, const NoxUnicodeString& method) = 0;
    /// S_OK from a listener that keeps something in step with the dictionary.
    virtual HRESULT MustBeSynchronized() = 0;
};

/// A listener that hears nothing but what it overrides.
class NOX_API NoxTypeDictionaryListenerAdapter : public NoxITypeDictionaryListener {
    NOX_CLASS(NoxTypeDictionaryListenerAdapter, NoxBaseUnknown, NoxITypeDictionaryListener);

    HRESULT Instanciated(const NoxIType_var&, const NoxIInstance_var&) override { return S_OK; }
    HRESULT TypeAdded(const NoxIType_var&) override { return S_OK; }
    HRESULT TypeUpdated(const NoxIType_var&) override { return S_OK; }
    HRESULT TypeRemoved(const NoxIType_var&) override { return S_OK; }
    HRESULT MethodAdded(const NoxIType_var&, const NoxUnicodeString&) override { return S_OK; }
    HRESULT MethodRemoved(const NoxIType_var&, const NoxUnicodeString&) override { return S_OK; }
    HRESULT MustBeSynchronized() override { return S_FALSE; }
};

struct NOX_API NoxGlobalFunctions {
    /// Never null, and alive until the process ends.
    static NoxITypeDictionary_var GetTypeDictionary();

    /// The dictionary's FindType; null for an unknown name.
    static NoxIType_var FindType(const NoxUnicodeString& internalName);
};
