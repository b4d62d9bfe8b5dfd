#include "NoxBaseUnknown.h"

#include "Answers.h"
#include "NoxCheck.h"
#include "NoxError.h"
#include "NoxWeak.h"
#include "ObjectExtras.h"

#include <typeinfo>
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

Answers theAnswers;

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
        extension->_complete = false;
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
    // A counted object dies at its last release, which ends its completeness before its destructors run.
    NOX_CHECK(!_complete);
    ObjectExtras::Retire(*this);
}

std::uint32_t NoxBaseUnknown::ReleaseLast() {
    OnLastRelease();
    if (--_count > 0) {
        return _count;
    }
    _count = kDying;
    ObjectExtras::Retire(*this);
    _complete = false;
    delete this;
    return 0;
}

HRESULT NoxBaseUnknown::QueryInterface(const IID& id, void** result) {
    if (!result) {
        return E_INVALIDARG;
    }
    NoxBaseUnknown& object = *_object;
    // The common case inline: an interface that the class inherits, or lacks, asked of a type asked before.
    const nox::Answer* const known = object.AnswersByType() ? nox::theAnswers.Find(typeid(object), id) : nullptr;
    if (known && known->given == nox::Answer::Given::Itself) {
        *result = reinterpret_cast<char*>(&object) + known->offset;
    } else if (known && known->given == nox::Answer::Given::Nothing) {
        *result = nullptr;
    } else {
        *result = object.Serve(id);
    }
    if (!*result) {
        return E_NOINTERFACE;
    }
    ++object._count;
    return S_OK;
}

NoxBaseUnknown* NoxBaseUnknown::FindAdapter(const IID& id) {
    NoxBaseUnknown& object = *_object;
    if (object.AnswersByType()) {
        if (const nox::Answer* const known = nox::theAnswers.Find(typeid(object), id)) {
            return known->itself ? &object : known->create ? known->create(object) : nullptr;
        }
    }
    return object.FindAdapterAnew(id);
}

NoxBaseUnknown* NoxBaseUnknown::FindAdapterAnew(const IID& id) {
    if (IsRootInterface(id)) {
        return this;
    }
    const Adaptation adaptation = Adapt(id);
    if (AnswersByType()) {
        Keep(id, adaptation, nullptr, nullptr);
    }
    return adaptation.create ? adaptation.create(*this) : nullptr;
}

void* NoxBaseUnknown::Serve(const IID& id) {
    if (!AnswersByType()) {
        return ServeByClass(id);
    }
    if (const nox::Answer* const known = nox::theAnswers.Find(typeid(*this), id);
        known && known->given == nox::Answer::Given::InAdapter) {
        // The making of an extension may query, and so replace what the table holds. A maker may choose its adapter by
        // the object, the object itself included: the place holds only in an adapter of the type it was learned in.
        const nox::Answer answer = *known;
        NoxBaseUnknown* const adapter = answer.create(*this);
        if (adapter && adapter->_complete && &typeid(*adapter) == answer.adapterType) {
            return reinterpret_cast<char*>(adapter) + answer.offset;
        }
    }
    const std::uint64_t revision = NoxMetaClass::revision;
    void* const answer = ServeByClass(id);
    // Serving may make an extension, which may change the dictionary, and so what is kept.
    if (!IsRootInterface(id) && revision == NoxMetaClass::revision) {
        const Adaptation adaptation = Adapt(id);
        const bool itself = adaptation.create == NoxMetaClass::ObjectItself;
        NoxBaseUnknown* const adapter = answer && !itself ? adaptation.create(*this) : this;
        if (revision == NoxMetaClass::revision) {
            Keep(id, adaptation, adapter, answer);
        }
    }
    return answer;
}

void NoxBaseUnknown::Keep(const IID& id, const Adaptation& adaptation, NoxBaseUnknown* adapter,
                          const void* answer) const {
    using Given = nox::Answer::Given;
    nox::Answer kept{&typeid(*this), id, adaptation.create};
    kept.itself = adaptation.create == NoxMetaClass::ObjectItself;
    kept.given = adaptation.create ? Given::Unlearned : Given::Nothing;
    // The adapter comes from a second call of the maker, which may choose otherwise than the call that served.
    if (adaptation.create && adapter && answer && adapter->_complete &&
        (kept.itself || adapter->CastTo(id) == answer)) {
        kept.adapterType = &typeid(*adapter);
        kept.offset = static_cast<const char*>(answer) - reinterpret_cast<const char*>(adapter);
        // Another maker may give the object too, but is called each time: only the class's own casts are known to.
        kept.given = kept.itself ? Given::Itself : Given::InAdapter;
    }
    nox::theAnswers.Keep(kept);
}

void* NoxBaseUnknown::ServeByClass(const IID& id) {
    // The common case first: no late type, and an interface that the class inherits or lacks. Of the two that every
    // object is, only IUnknown can be inherited, which gives the same answer as below.
    if (!_lateType) {
        const NoxMetaClass::Match& match = GetClassMetaObject()->Resolve(id, NoxMetaClass::Role::Class);
        if (match.exactCast) {
            if (void* const known = Recall(match.exactAt, *this, match.exactCast)) {
                return known;
            }
        } else if (!match.exact && !match.derived && !IsRootInterface(id)) {
            return nullptr;
        }
    }
    return ServeAnew(id);
}

void* NoxBaseUnknown::ServeAnew(const IID& id) {
    if (id == IID_NoxBaseUnknown) {
        return this;
    }
    if (id == IID_IUnknown) {
        return static_cast<IUnknown*>(this);
    }
    const Adaptation adaptation = Adapt(id);
    if (adaptation.cast) {
        if (void* const known = Recall(adaptation.learned, *this, adaptation.cast)) {
            return known;
        }
        // Null while the class that holds the interface is still being made.
        if (void* const answer = adaptation.cast(*this)) {
            Learn(id, adaptation, *this, adaptation.cast, answer);
            return answer;
        }
    }
    // The adapter's making may query, and so change the match: what it learned is read before.
    NoxBaseUnknown* const adapter = adaptation.create ? adaptation.create(*this) : nullptr;
    if (!adapter) {
        return nullptr;
    }
    if (void* const known = Recall(adaptation.learned, *adapter, nullptr)) {
        return known;
    }
    void* const answer = adapter->CastTo(id);
    Learn(id, adaptation, *adapter, nullptr, answer);
    return answer;
}

void* NoxBaseUnknown::Recall(const NoxMetaClass::LearnedCast& learned, NoxBaseUnknown& adapter, NoxBaseCaster cast) {
    if (!adapter._complete || learned.type != &typeid(adapter) || learned.cast != cast) {
        return nullptr;
    }
    return reinterpret_cast<char*>(&adapter) + learned.offset;
}

void NoxBaseUnknown::Learn(const IID& id, const Adaptation& adaptation, NoxBaseUnknown& adapter, NoxBaseCaster cast,
                           void* answer) {
    if (adapter._complete && answer) {
        const std::ptrdiff_t offset = static_cast<char*>(answer) - reinterpret_cast<char*>(&adapter);
        adaptation.foundIn->Learn(id, adaptation.role, adaptation.exact, {&typeid(adapter), cast, offset});
    }
}

NoxBaseUnknown::Adaptation NoxBaseUnknown::Adapt(const IID& id) const {
    using Role = NoxMetaClass::Role;
    Adaptation byLateType;
    if (_lateType) {
        const NoxMetaClass::Match& match = _lateType->Resolve(id, Role::LateType);
        if (match.exact) {
            return {match.exact, nullptr, match.exactAt, _lateType, Role::LateType, true};
        }
        byLateType = {match.derived, nullptr, match.derivedAt, _lateType, Role::LateType, false};
    }
    const NoxMetaClass* const type = GetClassMetaObject();
    const NoxMetaClass::Match& byClass = type->Resolve(id, Role::Class);
    if (byClass.exact) {
        return {byClass.exact, byClass.exactCast, byClass.exactAt, type, Role::Class, true};
    }
    if (byLateType.create) {
        return byLateType;
    }
    return {byClass.derived, nullptr, byClass.derivedAt, type, Role::Class, false};
}

NoxBaseUnknown* NoxBaseUnknown::FindAdapter(std::string_view interfaceName) {
    _object->GetClassMetaObject(); // Its first use declares the interfaces that the class inherits.
    const NoxMetaClass* const interface = NoxMetaClass::Find(interfaceName);
    return interface ? FindAdapter(interface->GetClassId()) : nullptr;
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
    NoxBaseUnknown& made = *extensions[birth.place].instance;
    made._complete = true;
    return made;
}
