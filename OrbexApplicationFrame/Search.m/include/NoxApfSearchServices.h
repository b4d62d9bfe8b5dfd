#pragma once

#include "NoxIIniSearchServices.h"
#include "NoxObject.h"

/// The string side of the query language, for libraries that build or show queries without searching. It keeps no
/// state: each operation hands over to the parser or to a criterion, and turns what they make into the platform's
/// interfaces. Other libraries create it by name ("NoxApfSearchServices") or through NoxDllGetClassObject.
class NOX_API NoxApfSearchServices : public virtual NoxIIniSearchServices {
    NOX_CLASS(NoxApfSearchServices, NoxBaseUnknown, NoxIIniSearchServices);

    NoxApfSearchServices() = default;
    ~NoxApfSearchServices() override = default;

    HRESULT DecodeStringToCriterion(const NoxUnicodeString& text, bool notify,
                                    NoxIIniSearchCriterion*& criterion) override;
    HRESULT GetQueryAndContextFromString(const NoxUnicodeString& text, NoxUnicodeString& query,
                                         NoxIIniSearchContext*& context, bool transFormat) override;
    HRESULT CorrectString(const NoxUnicodeString& value, NoxUnicodeString& result) override;
    /// With `keepWildcard`, a "*" of the value stays a wildcard.
    HRESULT CorrectString(const NoxUnicodeString& value, bool keepWildcard, NoxUnicodeString& result);
    HRESULT TestNumValidity(const NoxUnicodeString& text, bool real, NoxUnicodeString& number,
                            NoxUnicodeString& rest) override;
    HRESULT TestNumValidity(const NoxUnicodeString& text, bool real) override;
    HRESULT ConvertFromTransFormatToNLS(const NoxUnicodeString& query, NoxUnicodeString& result) override;
    HRESULT ConvertFromNLSToTransFormat(const NoxUnicodeString& query, NoxUnicodeString& result) override;
    HRESULT GetWildCardCharacter(NoxUnicodeChar& character) override;

    /// The name by which a name query knows the object.
    HRESULT GetObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name);
    /// The object's first name in the specification tree.
    HRESULT GetObjectGraphName(const NoxBaseUnknown_var& object, NoxUnicodeString& name);
    /// The name of the first colour of the list with these three components.
    HRESULT FindColorNameFromRGBColorCode(const unsigned int* rgb, NoxUnicodeString& name);
    /// The object's own colour, in a new array of three that the caller frees with free().
    HRESULT FindRGBColorCodeFromObject(const NoxBaseUnknown_var& object, unsigned int*& rgb);
};

/// Makes the services for NoxInstantiateComponent("NoxApfSearchServices", ...).
class NoxApfSearchServicesExt final : public NoxICreateInstance {
    NOX_CLASS(NoxApfSearchServicesExt, NoxBaseUnknown, NoxICreateInstance);

    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override;
};
