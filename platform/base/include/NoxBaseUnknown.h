#pragma once

#include "NoxApi.h"
#include "NoxGuid.h"
#include "NoxHandle.h"
#include "NoxMetaClass.h"
#include "NoxResult.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nox {

struct ObjectExtras;

template <class... Bases, class Derived>
void* CastToBases(Derived* object, const IID& id) {
    void* found = nullptr;
    static_cast<void>((... || (found = Bases::CastWithin(object, id))));
    return found;
}

template <class Type, class Base>
void* CastToBase(NoxBaseUnknown& object);

template <class Type, class... Bases>
NoxMetaClass& DeclareType(std::string_view name, const IID& id, NoxMetaClass::Kind kind) {
    return NoxMetaClass::Declare(name, id, kind, {{Bases::MetaObject(), &CastToBase<Type, Bases>}...});
}

consteval IID InterfaceId(std::string_view name, std::string_view published = {}) {
    return published.empty() ? IID::FromName(name) : IID::Parse(published);
}

} // namespace nox

#define NOX_TYPE_MEMBERS_(Type, id, kind, ...)                                                                         \
    static const IID& ClassId() {                                                                                      \
        static constexpr IID kId = id;                                                                                 \
        return kId;                                                                                                    \
    }                                                                                                                  \
    static NoxMetaClass* MetaObject() {                                                                                \
        static NoxMetaClass& meta = nox::DeclareType<Type, __VA_ARGS__>(#Type, ClassId(), NoxMetaClass::Kind::kind);   \
        return &meta;                                                                                                  \
    }                                                                                                                  \
    static const char* ClassName() {                                                                                   \
        return MetaObject()->IsA();                                                                                    \
    }                                                                                                                  \
    static void* CastWithin(Type* object, const IID& wanted) {                                                         \
        return wanted == ClassId() ? object : nox::CastToBases<__VA_ARGS__>(object, wanted);                           \
    }                                                                                                                  \
    using DeclaredType = Type

/// Goes first in a class and gives it a meta class. After its name come its base and the interfaces that it inherits,
/// which it then answers: `NOX_CLASS(NoxFoo, NoxCommand, NoxIAlias);`. What follows the macro is public.
#define NOX_CLASS(Class, ...)                                                                                          \
public:                                                                                                                \
    NoxMetaClass* GetClassMetaObject() const override {                                                                \
        return MetaObject();                                                                                           \
    }                                                                                                                  \
    void* CastTo(const IID& wanted) override {                                                                         \
        return CastWithin(this, wanted);                                                                               \
    }                                                                                                                  \
    NOX_TYPE_MEMBERS_(Class, IID::FromName(#Class), Component, __VA_ARGS__)

/// Goes before an interface and declares IID_<name> and the handle <name>_var. A second argument gives a published
/// identifier: `NOX_DECLARE_INTERFACE(NoxIFoo, "837E2CD7-5A7B-0000-0280-030B27000000");`.
#define NOX_DECLARE_INTERFACE(...) NOX_DECLARE_INTERFACE_(__VA_ARGS__, "", )
#define NOX_DECLARE_INTERFACE_(Interface, published, ...)                                                              \
    class Interface;                                                                                                   \
    inline constexpr IID IID_##Interface = nox::InterfaceId(#Interface, published);                                    \
    using Interface##_var = NoxHandle<Interface>

/// Goes first in an interface, which derives virtually from its base: NoxBaseUnknown, IUnknown or another interface.
/// What follows the macro is public.
#define NOX_INTERFACE(Name, Base)                                                                                      \
public:                                                                                                                \
    NOX_TYPE_MEMBERS_(Name, IID_##Name, Interface, Base)

NOX_DECLARE_INTERFACE(IUnknown, "00000000-0000-0000-C000-000000000046");
NOX_DECLARE_INTERFACE(NoxBaseUnknown);

/// Counting and interface lookup, and nothing else. Plain interfaces derive from it alone.
class NOX_API IUnknown {
public:
    /// Gives a new reference, or null and E_NOINTERFACE. NoxQuery is the typed form.
    virtual HRESULT QueryInterface(const IID& id, void** result) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

    static const IID& ClassId() { return IID_IUnknown; }
    static NoxMetaClass* MetaObject();
    static void* CastWithin(IUnknown* object, const IID& wanted) { return wanted == ClassId() ? object : nullptr; }
    using DeclaredType = IUnknown;

protected:
    virtual ~IUnknown() = default;
};

enum class NoxComponentState : std::uint8_t { Alive = 1, Removed = 2 };

/// The root of every component, extension and interface. Always derive from it virtually.
///
/// One object has one identity and one count. Its extensions share both and die with it, just before its destructor
/// runs, so any of its interfaces keeps all of it alive. A new object has a count of 1; one that lives by value simply
/// never gives that reference up. A copy is a new object: it takes no count, extension or subscription along.
class NOX_API NoxBaseUnknown : public virtual IUnknown {
public:
    NoxBaseUnknown() noexcept;
    NoxBaseUnknown(const NoxBaseUnknown&) noexcept : NoxBaseUnknown() {}
    /// A copy has a count of its own, so assignment leaves the count alone.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    NoxBaseUnknown& operator=(const NoxBaseUnknown&) noexcept { return *this; }
    ~NoxBaseUnknown() override;

    std::uint32_t AddRef() final { return ++_object->_count; }
    std::uint32_t Release() final { return _object->_count > 1 ? --_object->_count : _object->ReleaseLast(); }

    /// Searches the late type, its supertypes, the class, its bases and last "NoxBaseUnknown". The nearest binding
    /// wins; failing any, one of a derived interface serves. A whole object without a late type reads, in one slot
    /// kept by its C++ type and the interface, what the last query of that pair gave; FindAdapter reads the same.
    HRESULT QueryInterface(const IID& id, void** result) override;

    /// What implements the interface for this object, or null. It lives as long as the object: no reference is added.
    NoxBaseUnknown* FindAdapter(const IID& id);
    NoxBaseUnknown* FindAdapter(std::string_view interfaceName);

    /// The object itself, from any of its interfaces or extensions. An extension can ask in its constructor.
    NoxBaseUnknown* GetImpl() const { return _object; }

    /// These describe the pointer asked, which may be an extension: ask GetImpl() about the object. The late type,
    /// when there is one, stands above the class.
    NoxMetaClass* GetMetaObject() const { return _lateType ? _lateType : GetClassMetaObject(); }
    /// Null for a pointer without a late type.
    NoxMetaClass* GetLateType() const { return _lateType; }
    const char* IsA() const { return GetMetaObject()->IsA(); }
    bool IsAKindOf(const NoxMetaClass* type) const;
    bool IsAKindOf(std::string_view name) const;
    bool IsAKindOf(const IID& id) const;

    /// Reaches the object and each of its extensions once, through whichever of them it is called. An override calls
    /// the base.
    virtual void ChangeComponentState(NoxComponentState state);

    /// True once the object has been removed from its model; whoever still holds it can ask.
    bool IsNull() const { return _object->_state == NoxComponentState::Removed; }

    /// The object's one extension of that class, made at first need. Its constructor may query the object, itself
    /// included.
    template <class Extension>
    Extension& GetExtension() {
        return *static_cast<Extension*>(GetExtensionAdapter<Extension>().CastTo(Extension::ClassId()));
    }

    /// The same extension, as the adapter of the interfaces that it serves. A query from the constructor of one of its
    /// bases finds it before it is of its own class, when it answers what that base holds.
    template <class Extension>
    NoxBaseUnknown& GetExtensionAdapter() {
        static_assert(std::is_same_v<typename Extension::DeclaredType, Extension>, "an extension needs NOX_CLASS");
        const auto create = []() -> NoxBaseUnknown* { return new Extension; };
        return _object->Extend(*Extension::MetaObject(), create);
    }

    /// The extensions bound to the object's own class that derive from `kind`, whichever interfaces they serve.
    std::vector<NoxBaseUnknown*> GetExtensionsOfKind(const NoxMetaClass& kind);

    /// NOX_CLASS overrides these two. NoxCast is the typed form of CastTo.
    virtual NoxMetaClass* GetClassMetaObject() const { return MetaObject(); }
    virtual void* CastTo(const IID& wanted) { return CastWithin(this, wanted); }
    NOX_TYPE_MEMBERS_(NoxBaseUnknown, IID_NoxBaseUnknown, Component, IUnknown);

protected:
    void SetLateType(std::string_view name);
    void SetLateType(NoxMetaClass& type) { _lateType = &type; }

    /// Runs when the last reference goes, while the object is still whole. If it leaves a new reference behind, the
    /// object lives on, and it runs again when that one goes.
    virtual void OnLastRelease() {}

private:
    friend struct nox::ObjectExtras;

    template <class T>
    friend void nox::MarkComplete(T* object);

    /// What serves an interface for the object: the maker of its adapter and, when that is the object itself, the cast
    /// that gives the interface; and the match that said so, with what it has learned of the answer's place.
    struct Adaptation {
        NoxAdapterCreator create = nullptr;
        NoxBaseCaster cast = nullptr;
        NoxMetaClass::LearnedCast learned;
        const NoxMetaClass* foundIn = nullptr;
        NoxMetaClass::Role role = NoxMetaClass::Role::Class;
        bool exact = false;
    };

    /// Called on the object itself, as are the six below.
    Adaptation Adapt(const IID& id) const;
    NoxBaseUnknown* FindAdapterAnew(const IID& id);
    /// Reads what an earlier query of the same type gave, when the object is whole and has no late type; else, or when
    /// nothing is kept, serves by the class and keeps what it gave.
    void* Serve(const IID& id);
    void* ServeByClass(const IID& id);
    void* ServeAnew(const IID& id);
    /// Whether the object's answers depend on its C++ type alone, as for a whole object without a late type.
    bool AnswersByType() const { return _complete && !_lateType; }
    /// Keeps the answer for the next queries of the object's type, and its place when `adapter` gives it. `adapter`
    /// and `answer` are null when only the adapter's maker is known.
    void Keep(const IID& id, const Adaptation& adaptation, NoxBaseUnknown* adapter, const void* answer) const;
    /// The interface in the adapter, where a match learned it, or null when it has not learned it for this adapter.
    static void* Recall(const NoxMetaClass::LearnedCast& learned, NoxBaseUnknown& adapter, NoxBaseCaster cast);
    static void Learn(const IID& id, const Adaptation& adaptation, NoxBaseUnknown& adapter, NoxBaseCaster cast,
                      void* answer);

    std::uint32_t ReleaseLast();
    NoxBaseUnknown& Extend(const NoxMetaClass& extensionClass, NoxBaseUnknown* (*create)());

    NoxBaseUnknown* _object;
    std::unique_ptr<nox::ObjectExtras> _extras;
    NoxMetaClass* _lateType = nullptr;
    std::uint32_t _count = 1;
    NoxComponentState _state = NoxComponentState::Alive;
    /// Set once the object is whole, until its destruction starts: from the end of NoxNew or, for an extension, of
    /// its making, to its last release. Only then has it the layout of its own class, which queries may learn.
    bool _complete = false;
};

namespace nox {

template <class T>
void MarkComplete(T* object) {
    static_cast<NoxBaseUnknown*>(object)->_complete = true;
}

/// The object's class is found among the first bases that CastTo tries, its own class chain; the rest is static.
template <class Type, class Base>
void* CastToBase(NoxBaseUnknown& object) {
    return static_cast<Base*>(static_cast<Type*>(object.CastTo(Type::ClassId())));
}

} // namespace nox

/// The pointer as a T when its own class derives from T, else null. It finds no extension: that is NoxQuery.
template <class T>
T* NoxCast(NoxBaseUnknown* object) {
    static_assert(std::is_same_v<typename T::DeclaredType, T>, "T has no meta class of its own");
    return object ? static_cast<T*>(object->CastTo(T::ClassId())) : nullptr;
}

template <class T>
const T* NoxCast(const NoxBaseUnknown* object) {
    return NoxCast<T>(const_cast<NoxBaseUnknown*>(object));
}

/// The object's implementation of an interface; null when it has none, or for a null object.
template <class Interface>
NoxHandle<Interface> NoxQuery(IUnknown* object) {
    static_assert(std::is_same_v<typename Interface::DeclaredType, Interface>, "the interface lacks NOX_INTERFACE");
    void* result = nullptr;
    if (object) {
        object->QueryInterface(Interface::ClassId(), &result);
    }
    return NoxAdopt(static_cast<Interface*>(result));
}

template <class Interface, class T>
NoxHandle<Interface> NoxQuery(const NoxHandle<T>& object) {
    return NoxQuery<Interface>(object.get());
}

/// Whether two pointers lead to one object, through whichever interfaces. Two nulls do.
inline bool NoxSameObject(const NoxBaseUnknown* left, const NoxBaseUnknown* right) {
    return left && right ? left->GetImpl() == right->GetImpl() : left == right;
}

/// The base of components that other libraries derive from.
class NOX_API NoxImplementationAdapter : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxImplementationAdapter, NoxBaseUnknown);
};

/// The base of extensions that other libraries derive from.
class NOX_API NoxExtensionAdapter : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxExtensionAdapter, NoxBaseUnknown);
};
