#pragma once

#include "NoxIType.h"

NOX_DECLARE_INTERFACE(NoxIParmPublisher);
NOX_DECLARE_INTERFACE(NoxICkeParm);
NOX_DECLARE_INTERFACE(NoxIParmDictionary);

/// An object that holds parameters.
class NOX_API NoxIParmPublisher : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIParmPublisher, NoxBaseUnknown);
};

/// A named value. A parameter that stands in a model also answers NoxIType, as a sort of "Literal".
class NOX_API NoxICkeParm : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxICkeParm, NoxBaseUnknown);

    virtual NoxUnicodeString Name() const = 0;
    /// Its name as seen from `publisher`, or from the top of its model for null.
    virtual NoxUnicodeString RelativeName(NoxIParmPublisher* publisher) const = 0;
    /// Whether the user named it, and so knows it by Name and not by RelativeName.
    virtual bool IsRenamed() const = 0;

    virtual bool IsHidden() const = 0;
    virtual NoxIType_var Type() const = 0;
};

/// The units in which parameters are given.
class NOX_API NoxIParmDictionary : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIParmDictionary, NoxBaseUnknown);

    /// The magnitude that the unit of this symbol ("mm") measures, the type of the parameters given in it; null for
    /// an unknown symbol.
    virtual NoxIType_var FindMagnitudeOfUnit(const NoxUnicodeString& symbol) = 0;
};

struct NOX_API NoxCkeGlobalFunctions {
    /// Null until the application has given one.
    static NoxIParmDictionary_var GetParmDictionary();
    static void SetParmDictionary(NoxIParmDictionary_var dictionary);
};
