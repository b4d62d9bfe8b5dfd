#include "NoxBaseUnknown.h"

#include "NoxError.h"
#include "NoxWeak.h"
#include "ObjectExtras.h"

#include <utility>

namespace {

/// The count of an object in destruction: the handles that its destructor makes and drops cannot free it again.
constexpr std::uint32_t kDying = 1U << 30;

/// An extension about to be made: its object, and its place among the object's extensions, which its construction
/// fills in. Set only between Extend and the start of that construction. As a virtual base, NoxBaseUnknown is built
/// first, so it is always the extension's own that takes it.
struct Birth {
    NoxBaseUnknown* object;
    std::size_t place;
};
const Birth* extensionBeingMade = nullptr;

/// The extension through which a change of state came to its object, which need not tell it again.
const NoxBaseUnknown* changeHeardBy = nullptr;

/// What every object is, itself.
bool IsRootInterface(const IID& id) {
    return id == IID_IUnknown || id == IID_NoxBaseUnknown;
}

} // namespace

namespace nox {

void ThrowNullHandle() {
    throw NoxInternalError("NullHandle", "NoxBase");
}

std::weak_ptr<void> WatchLife(const NoxBaseUnknown& object) {
    std::shared_ptr<void>& life = ObjectExtras::Of(*object.GetImpl()).life;
    if (!life) {
        life = std::make_shared<char>();
    }
    return life;
}

ObjectExtras& ObjectExtras::Of(NoxBaseUnknown& object) {
    if (!object._extras) {
        object._extras = std::make_unique<ObjectExtras>();
    }
    return *object._extras;
}

void ObjectExtras::Retire(NoxBaseUnknown& object) {
    ObjectExtras* const extras = Find(object);
    if (!extras) {
        return;
    }
    extras->life.reset();
    RemoveSubscriberCallbacks(&object);
    while (!extras->extensions.empty()) {
        const std::unique_ptr<NoxBaseUnknown> extension(extras->extensions.back().instance);
        extras->extensions.pop_back();
        Retire(*extension);
    }
}

} // namespace nox

using nox::ObjectExtras;

NoxMetaClass* IUnknown::MetaObject() {
    static NoxMetaClass& meta = nox::DeclareType<IUnknown>("IUnknown", ClassId(), NoxMetaClass::Kind::Interface);
    return &meta;
}

NoxBaseUnknown::NoxBaseUnknown() noexcept : _object(this) {
    if (const Birth* const birth = std::exchange(extensionBeingMade, nullptr)) {
        // From now on a query reaches this extension, so one from its own constructor finds it.
        _object = birth->object;
        _object->_extras->extensions[birth->place].instance = this;
    }
}

NoxBaseUnknown::~NoxBaseUnknown() {
    ObjectExtras::Retire(*this);
}

std::uint32_t NoxBaseUnknown::ReleaseLast() {
    OnLastRelease();
    if (--_count > 0) {
        return _count;
    }
    _count = kDying;
    ObjectExtras::Retire(*this);
    delete this;
    return 0;
}

HRESULT NoxBaseUnknown::QueryInterface(const IID& id, void** result) {
    if (!result) {
        return E_INVALIDARG;
    }
    NoxBaseUnknown& object = *_object;
    if (IsRootInterface(id)) {
        *result = object.CastTo(id);
    } else {
        const Adaptation adaptation = Adapt(id);
        *result = adaptation.cast ? adaptation.cast(object) : nullptr;
        if (!*result && adaptation.create) {
            NoxBaseUnknown* const adapter = adaptation.create(object);
            *result = adapter ? adapter->CastTo(id) : nullptr;
        }
    }
    if (!*result) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

NoxBaseUnknown* NoxBaseUnknown::FindAdapter(const IID& id) {
    if (IsRootInterface(id)) {
        return _object;
    }
    const Adaptation adaptation = Adapt(id);
    return adaptation.create ? adaptation.create(*_object) : nullptr;
}

NoxBaseUnknown::Adaptation NoxBaseUnknown::Adapt(const IID& id) const {
    const NoxBaseUnknown& object = *_object;
    NoxMetaClass::Match byLateType;
    if (object._lateType) {
        byLateType = object._lateType->Resolve(id, NoxMetaClass::Role::LateType);
        if (byLateType.exact) {
            return {byLateType.exact};
        }
    }
    const NoxMetaClass::Match byClass = object.GetClassMetaObject()->Resolve(id, NoxMetaClass::Role::Class);
    if (byClass.exact) {
        return {byClass.exact, byClass.exactCast};
    }
    return {byLateType.derived ? byLateType.derived : byClass.derived};
}

NoxBaseUnknown* NoxBaseUnknown::FindAdapter(std::string_view interfaceName) {
    _object->GetClassMetaObject(); // Its first use declares the interfaces that the class inherits.
    const NoxMetaClass* const interface = NoxMetaClass::Find(interfaceName);
    return interface ? FindAdapter(interface->GetClassId()) : nullptr;
}

NoxMetaClass* NoxBaseUnknown::GetMetaObject() const {
    return _lateType ? _lateType : GetClassMetaObject();
}

bool NoxBaseUnknown::IsAKindOf(const NoxMetaClass* type) const {
    return GetClassMetaObject()->IsAKindOf(type) || (_lateType && _lateType->IsAKindOf(type));
}

bool NoxBaseUnknown::IsAKindOf(std::string_view name) const {
    return GetClassMetaObject()->IsAKindOf(name) || (_lateType && _lateType->IsAKindOf(name));
}

bool NoxBaseUnknown::IsAKindOf(const IID& id) const {
    return GetClassMetaObject()->IsAKindOf(id) || (_lateType && _lateType->IsAKindOf(id));
}

void NoxBaseUnknown::ChangeComponentState(NoxComponentState state) {
    if (_object != this) {
        if (_object->_state != state) {
            const NoxBaseUnknown* const outer = std::exchange(changeHeardBy, this);
            _object->ChangeComponentState(state);
            changeHeardBy = outer;
        }
        return;
    }
    _state = state;
    const NoxBaseUnknown* const heard = std::exchange(changeHeardBy, nullptr);
    // By index: an extension may bring others into being as it hears of the change.
    for (std::size_t index = 0; _extras && index < _extras->extensions.size(); ++index) {
        NoxBaseUnknown* const extension = _extras->extensions[index].instance;
        if (extension && extension != heard) {
            extension->ChangeComponentState(state);
        }
    }
}

std::vector<NoxBaseUnknown*> NoxBaseUnknown::GetExtensionsOfKind(const NoxMetaClass& kind) {
    std::vector<NoxBaseUnknown*> extensions;
    for (const NoxMetaClass* const type : _object->GetClassMetaObject()->_extensions) {
        if (type->IsAKindOf(&kind) && !type->_bindingsAsExtension.empty()) {
            extensions.push_back(type->_bindingsAsExtension.front().create(*_object));
        }
    }
    return extensions;
}

void NoxBaseUnknown::SetLateType(std::string_view name) {
    _lateType = fct_FindMetaObject(name);
}

NoxBaseUnknown& NoxBaseUnknown::Extend(const NoxMetaClass& extensionClass, NoxBaseUnknown* (*create)()) {
    std::vector<ObjectExtras::Extension>& extensions = ObjectExtras::Of(*this).extensions;
    for (const ObjectExtras::Extension& extension : extensions) {
        if (extension.type == &extensionClass && extension.instance) {
            return *extension.instance;
        }
    }
    // Its construction may make further extensions, so its place is kept by index.
    const Birth birth{this, extensions.size()};
    extensions.push_back({&extensionClass, nullptr});
    extensionBeingMade = &birth;
    try {
        create();
    } catch (...) {
        extensionBeingMade = nullptr;
        extensions.erase(extensions.begin() + static_cast<std::ptrdiff_t>(birth.place));
        throw;
    }
    return *extensions[birth.place].instance;
}
