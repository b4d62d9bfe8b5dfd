#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>
#include <type_traits>

/// An entry of the object model's dictionary, which lasts as long as this object does: for the static objects that the
/// macros below define, from the loading of their library to its unloading.
class NOX_API NoxRegistration {
public:
    /// Makes a class or an interface known by name and by identifier.
    NoxRegistration(std::string_view framework, NoxMetaClass& type);

    /// Binds a component to one of its own interfaces.
    NoxRegistration(std::string_view framework, NoxMetaClass& component, NoxMetaClass& interface,
                    NoxAdapterCreator create);

    /// Binds an extension of a class or of a late type to an interface.
    NoxRegistration(std::string_view framework, NoxMetaClass& extension, NoxMetaClass& interface,
                    NoxAdapterCreator create, NoxMetaClass::Kind kind, std::string_view extendedType);

    NoxRegistration(const NoxRegistration&) = delete;
    NoxRegistration& operator=(const NoxRegistration&) = delete;
    ~NoxRegistration();

private:
    NoxMetaClass& _type;
    NoxMetaClass* _interface = nullptr;
    NoxAdapterCreator _create = nullptr;
    /// The type that an extension serves through this registration, for as long as it lasts.
    NoxMetaClass* _extended = nullptr;
};

// The build names the framework of each library.
#ifndef NOX_FRAMEWORK
#define NOX_FRAMEWORK ""
#endif

// The lines of a module's registration.cpp. They go at global scope, and take effect in the order written.

#define NOX_REGISTER_TYPE(Type) static const NoxRegistration registration##Type(NOX_FRAMEWORK, *Type::MetaObject())

/// A class answers the interfaces that its NOX_CLASS lists in any case; this also enters it in ListOfSupportedClass.
/// The adapter's creator is exported as CreateTIE followed by the interface and the class, or with NOX_BIND_BOA as
/// CreateBOA: the name tells other libraries whether the class is itself the interface, which here it always is.
#define NOX_BIND(Interface, Class) NOX_BIND_(CreateTIE##Interface##Class, Interface, Class)
#define NOX_BIND_BOA(Interface, Class) NOX_BIND_(CreateBOA##Interface##Class, Interface, Class)

#define NOX_BIND_(creator, Interface, Class)                                                                           \
    NOX_ADAPTER_CREATOR_(creator, Interface, Class, &object)                                                           \
    static const NoxRegistration binding##Interface##Class(NOX_FRAMEWORK, *Class::MetaObject(),                        \
                                                           *Interface::MetaObject(), creator)

/// An extension with several interfaces has one line for each, and is still made once per object.
#define NOX_BIND_DATA_EXTENSION(Interface, Class, extendedType)                                                        \
    NOX_BIND_EXTENSION_(CreateTIE##Interface##Class, Interface, Class, DataExtension, extendedType)
#define NOX_BIND_DATA_EXTENSION_BOA(Interface, Class, extendedType)                                                    \
    NOX_BIND_EXTENSION_(CreateBOA##Interface##Class, Interface, Class, DataExtension, extendedType)

/// The same for an extension without fields.
#define NOX_BIND_CODE_EXTENSION(Interface, Class, extendedType)                                                        \
    NOX_BIND_EXTENSION_(CreateTIE##Interface##Class, Interface, Class, CodeExtension, extendedType)

#define NOX_BIND_EXTENSION_(creator, Interface, Class, kind, extendedType)                                             \
    NOX_ADAPTER_CREATOR_(creator, Interface, Class, &object.GetExtensionAdapter<Class>())                              \
    static const NoxRegistration binding##Interface##Class(NOX_FRAMEWORK, *Class::MetaObject(),                        \
                                                           *Interface::MetaObject(), creator,                          \
                                                           NoxMetaClass::Kind::kind, extendedType)

#define NOX_ADAPTER_CREATOR_(creator, Interface, Class, adapter)                                                       \
    static_assert(std::is_base_of_v<Interface, Class>);                                                                \
    extern "C" NOX_API NoxBaseUnknown* creator(NoxBaseUnknown& object) {                                               \
        return adapter;                                                                                                \
    }
