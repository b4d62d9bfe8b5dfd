#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <typeinfo>

class NoxCommand;

/// The optional argument of a creation by class name: a borrowed pointer, usually to a NoxString, that remembers its
/// type. A class that expects another type is made without it. A `void*` is taken on trust.
class NoxCreationArgument {
public:
    NoxCreationArgument(std::nullptr_t = nullptr) {}
    template <class T>
    NoxCreationArgument(T* pointer) : _pointer(const_cast<std::remove_cv_t<T>*>(pointer)), _type(&typeid(T)) {}

    void* GetPointer() const { return _pointer; }
    void* GetPointerIf(const std::type_info& type) const {
        return *_type == type || *_type == typeid(void) ? _pointer : nullptr;
    }
    template <class T>
    T* As() const {
        return static_cast<T*>(GetPointerIf(typeid(T)));
    }

private:
    void* _pointer = nullptr;
    const std::type_info* _type = &typeid(void);
};

/// Makes an object of a class registered by name; null when there is no such class. The caller gets the reference
/// that the object is born with, which a command releases by itself when it dies.
NOX_API NoxBaseUnknown* NoxCreateExternalObject(std::string_view className, NoxCreationArgument argument = {});

/// The same for a command; null also when the class is not one.
NOX_API NoxCommand* NoxCreateCommand(std::string_view className, NoxCreationArgument argument = {});

/// Cancels the commands made by NoxCreateCommand that still run without a stack or a father. Nothing else would end
/// them when the application does.
NOX_API void NoxCancelUnstackedCommands();

NOX_API bool NoxIsCreatableByName(std::string_view className);

/// Whether a class of that name is registered, and expects a pointer to that type as its argument.
NOX_API bool NoxIsCreatedWith(std::string_view className, const std::type_info& argumentType);

/// Keeps a class creatable by name for as long as it lives. The latest registration of a name holds.
class NOX_API NoxCreatorRegistration {
public:
    using Creator = NoxBaseUnknown* (*)(void* argument);

    NoxCreatorRegistration(const char* className, Creator creator, const std::type_info& argumentType);
    NoxCreatorRegistration(const NoxCreatorRegistration&) = delete;
    NoxCreatorRegistration& operator=(const NoxCreatorRegistration&) = delete;
    ~NoxCreatorRegistration();

    NoxBaseUnknown* Create(NoxCreationArgument argument) const {
        return _creator(argument.GetPointerIf(_argumentType));
    }
    const std::type_info& GetArgumentType() const { return _argumentType; }

private:
    Creator _creator;
    const std::type_info& _argumentType;
};

namespace nox {

template <class Class>
struct CreationArgumentOf {
    using Type = NoxString;
};

template <class Class>
requires requires {
    typename Class::CreationArgument;
}
struct CreationArgumentOf<Class> {
    using Type = typename Class::CreationArgument;
};

template <class Class>
Class* Construct([[maybe_unused]] typename CreationArgumentOf<Class>::Type* argument) {
    if constexpr (std::is_constructible_v<Class, decltype(argument)>) {
        return new Class(argument);
    } else {
        return new Class();
    }
}

} // namespace nox

/// Defines the exported `fctCreate<Name>` as a call of `function(Argument*)`, and registers it under `Name`.
#define NOX_REGISTER_CREATOR(Name, Argument, function)                                                                 \
    extern "C" NOX_API NoxBaseUnknown* fctCreate##Name(void* argument) {                                               \
        return function(static_cast<Argument*>(argument));                                                             \
    }                                                                                                                  \
    static const NoxCreatorRegistration kCreatorOf##Name(#Name, &fctCreate##Name, typeid(Argument))

/// Makes a class creatable by its name. A constructor that takes a `const NoxString*`, or a pointer to the class's
/// own `CreationArgument` type, gets the argument, which may be null; otherwise the default constructor is used.
#define NOX_REGISTER_COMMAND(Class)                                                                                    \
    NOX_REGISTER_CREATOR(Class, nox::CreationArgumentOf<Class>::Type, nox::Construct<Class>)
