/*
 * Keeps the dictionary of meta classes and works out which adapter serves an interface for a type.
 * A type enters by name on first mention, and Declare may later fill in its kind, id and bases;
 * registrations add bindings and take them back when destroyed. A lookup walks a type's own
 * bindings, its extensions and then its bases, and remembers the outcome per id. A change to
 * bases, bindings or extensions must be followed by Revise, or the remembered kinds and matches
 * would still be used.
 */
#include "NoxMetaClass.h"

#include "Answers.h"
#include "NoxBaseUnknown.h"
#include "NoxImmortal.h"
#include "NoxRegistration.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace {

struct Dictionary {
    /// The keys point into the meta classes.
    std::unordered_map<std::string_view, std::unique_ptr<NoxMetaClass>> byName;
    // Doesn't own the types. One type may stand here twice: under the id made from its name and
    // under the id it was declared with.
    std::unordered_map<IID, NoxMetaClass*> byId;
    /// By type and kind.
    std::map<std::pair<const NoxMetaClass*, const NoxMetaClass*>, std::unique_ptr<NoxMetaClass>> variants;
    /// How many holders keep an extension serving a type, by type and extension: the link ends with the last of them.
    std::map<std::pair<const NoxMetaClass*, const NoxMetaClass*>, int> extensionHolders;
};

Dictionary& TheDictionary() {
    return NoxImmortal<Dictionary>();
}

template <class T>
void AppendOnce(std::vector<T>& list, T value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace

// An unknown name gets a meta class at once, with an id made from the name, so that others can
// refer to the type before it is declared.
NoxMetaClass* fct_FindMetaObject(std::string_view name) {
    if (NoxMetaClass* const known = NoxMetaClass::Find(name)) {
        return known;
    }
    auto* const type = new NoxMetaClass(name);
    // The key must view the type's own name, since the text behind the argument may not outlive
    // the call.
    TheDictionary().byName.emplace(type->_name, type);
    TheDictionary().byId.emplace(type->_id, type);
    return type;
}

NoxMetaClass::NoxMetaClass(std::string_view name) : _name(name), _id(IID::FromName(name)) {}

NoxBaseUnknown* NoxMetaClass::ObjectItself(NoxBaseUnknown& object) {
    return &object;
}

// Makes what types have remembered out of date without visiting them: each compares its own
// revision with this one on next use and then starts afresh.
void NoxMetaClass::Revise() {
    ++revision;
    nox::theAnswers.Forget();
}

NoxMetaClass* NoxMetaClass::Find(std::string_view name) {
    const auto& types = TheDictionary().byName;
    const auto found = types.find(name);
    return found != types.end() ? found->second.get() : nullptr;
}

NoxMetaClass* NoxMetaClass::Find(const IID& id) {
    const auto& types = TheDictionary().byId;
    const auto found = types.find(id);
    return found != types.end() ? found->second : nullptr;
}

std::vector<std::string> NoxMetaClass::ListOfSupportedClass(std::string_view interfaceName) {
    std::vector<std::string> names;
    if (const NoxMetaClass* const interface = Find(interfaceName)) {
        for (const NoxMetaClass* implementer : interface->_implementers) {
            names.push_back(implementer->_name);
        }
    }
    return names;
}

NoxMetaClass& NoxMetaClass::Declare(std::string_view name, const IID& id, Kind kind,
                                    std::initializer_list<DeclaredBase> bases) {
    // The name may be known already: as a late type that someone extends, or from another library's first use.
    NoxMetaClass& type = *fct_FindMetaObject(name);
    // Only a type that is still a late type takes the declaration. Declaring it again leaves the
    // first kind, id and bases in place.
    if (type._kind != Kind::LateType) {
        return type;
    }
    type._kind = kind;
    type._id = id;
    TheDictionary().byId.emplace(id, &type);
    for (const DeclaredBase& base : bases) {
        type._bases.push_back(base.type);
        // An object that inherits an interface in C++ serves it itself, so the binding hands back
        // the object and needs only the cast.
        if (kind != Kind::Interface && base.type->_kind == Kind::Interface) {
            type._ownBindings.push_back({base.type, ObjectItself, base.cast});
        }
    }
    NoxMetaClass::Revise();
    return type;
}

bool NoxMetaClass::IsAKindOf(const NoxMetaClass* other) const {
    return this == other || (other && std::ranges::find(GetKinds(), other) != GetKinds().end());
}

// Lists the direct and indirect supertypes without the type itself, each once, with a base ahead
// of its own supertypes. The list is built again only after a revision.
const std::vector<const NoxMetaClass*>& NoxMetaClass::GetKinds() const {
    if (_kindsRevision != NoxMetaClass::revision) {
        _kinds.clear();
        for (const NoxMetaClass* const base : _bases) {
            AppendOnce(_kinds, base);
            for (const NoxMetaClass* const kind : base->GetKinds()) {
                AppendOnce(_kinds, kind);
            }
        }
        _kindsRevision = NoxMetaClass::revision;
    }
    return _kinds;
}

bool NoxMetaClass::AddSupertype(NoxMetaClass& supertype) {
    // Refuses a link that would close a circle, because GetKinds and Search follow the bases
    // recursively and would never come back.
    if (supertype.IsAKindOf(this)) {
        return false;
    }
    AppendOnce<const NoxMetaClass*>(_bases, &supertype);
    NoxMetaClass::Revise();
    return true;
}

// A variant shares the name of its type but isn't entered in byName or byId, so Find still gives
// the plain type. It is made once for each pair.
NoxMetaClass& NoxMetaClass::GetVariant(NoxMetaClass& kind) {
    std::unique_ptr<NoxMetaClass>& variant = TheDictionary().variants[{this, &kind}];
    if (!variant) {
        variant.reset(new NoxMetaClass(_name));
        // The kind comes first, so Search meets its bindings before those of the type.
        variant->_bases = {&kind, this};
        NoxMetaClass::Revise();
    }
    return *variant;
}

void NoxMetaClass::SetExtensionOf(NoxMetaClass* type) {
    if (type) {
        // Counts on every call, while the link itself is made once. With two registrations for the
        // same pair the count is 2; ending one leaves 1 and keeps the link, and ending the other
        // removes it.
        ++TheDictionary().extensionHolders[{type, this}];
        AppendOnce<const NoxMetaClass*>(type->_extensions, this);
        NoxMetaClass::Revise();
    }
}

void NoxMetaClass::EndExtensionOf(NoxMetaClass& type) {
    auto& holders = TheDictionary().extensionHolders;
    const auto found = holders.find({&type, this});
    if (found == holders.end() || --found->second > 0) {
        return;
    }
    holders.erase(found);
    std::erase(type._extensions, this);
    NoxMetaClass::Revise();
}

// Fills only places that are still empty, so the first fitting binding wins and callers must go
// from near to far. An interface with the very id goes to exact; one that inherits from the wanted
// interface goes to derived.
void NoxMetaClass::Match::Consider(const std::vector<Binding>& bindings, const IID& id) {
    for (const Binding& binding : bindings) {
        const bool isExact = binding.interface->_id == id;
        NoxAdapterCreator& nearest = isExact ? exact : derived;
        if (!nearest && binding.interface->IsAKindOf(id)) {
            nearest = binding.create;
            if (isExact) {
                exactCast = binding.cast;
            }
        }
    }
}

NoxMetaClass::Match& NoxMetaClass::MatchTable::Add(const IID& id, const Match& match) {
    // At most half full, so that a probe ends soon.
    if (2 * (_count + 1) > _slots.size()) {
        Grow();
    }
    std::size_t slot = First(id);
    while (_slots[slot].used) {
        // The mask wraps the probe from the last slot to the first. It works because the sizes
        // start at 8 and double, and so are powers of two.
        slot = (slot + 1) & _mask;
    }
    _slots[slot] = {id, match, true};
    ++_count;
    return _slots[slot].match;
}

void NoxMetaClass::MatchTable::Clear() {
    _slots.clear();
    _mask = 0;
    _count = 0;
}

void NoxMetaClass::MatchTable::Grow() {
    constexpr std::size_t kFirstSize = 8;
    std::vector<Slot> former = std::exchange(_slots, std::vector<Slot>(std::max(kFirstSize, 2 * _slots.size())));
    _mask = _slots.size() - 1;
    _count = 0;
    for (const Slot& slot : former) {
        if (slot.used) {
            // Each entry must be placed anew, as its slot depends on the mask. This can't grow the
            // table again, since the new size has room for all former entries.
            Add(slot.id, slot.match);
        }
    }
}

// The result refers into the table, so it holds only until the table grows or is cleared.
const NoxMetaClass::Match& NoxMetaClass::ResolveAnew(const IID& id, Role role) const {
    if (_matchesRevision != revision) {
        for (auto& matches : _matches) {
            matches.Clear();
        }
        _matchesRevision = revision;
    }
    MatchTable& matches = _matches[static_cast<int>(role)];
    if (const Match* const known = matches.Find(id)) {
        return *known;
    }
    Match match;
    Search(id, role, match);
    // The root comes last and as a late type, so its extensions count but its own bindings don't.
    if (role == Role::Class) {
        NoxBaseUnknown::MetaObject()->Search(id, Role::LateType, match);
    }
    // An empty match is stored as well, so asking again for an unsupported interface costs no new
    // search.
    return matches.Add(id, match);
}

void NoxMetaClass::Learn(const IID& id, Role role, bool exact, const LearnedCast& learned) const {
    // After a revision the table may describe bindings that are gone, so a cast learned from them
    // is dropped.
    if (_matchesRevision != revision) {
        return;
    }
    if (Match* const match = _matches[static_cast<int>(role)].Find(id)) {
        (exact ? match->exactAt : match->derivedAt) = learned;
    }
}

void NoxMetaClass::Search(const IID& id, Role role, Match& match) const {
    // A late type has no object of its own, so only what its extensions bind can serve it.
    if (role == Role::Class) {
        match.Consider(_ownBindings, id);
    }
    for (const NoxMetaClass* extension : _extensions) {
        match.Consider(extension->_bindingsAsExtension, id);
    }
    // The root serves every object, so it must come after everything else: Resolve adds it.
    for (const NoxMetaClass* base : _bases) {
        if (base->_kind != Kind::Interface && base != NoxBaseUnknown::MetaObject()) {
            base->Search(id, role, match);
        }
    }
}

NoxRegistration::NoxRegistration(std::string_view framework, NoxMetaClass& type) : _type(type) {
    type._framework = framework;
}

NoxRegistration::NoxRegistration(std::string_view framework, NoxMetaClass& component, NoxMetaClass& interface,
                                 NoxAdapterCreator create)
    : _type(component), _interface(&interface), _create(create) {
    component._framework = framework;
    // Goes to the front, so that it is considered before the bindings Declare made and before
    // earlier registrations.
    component._ownBindings.insert(component._ownBindings.begin(), {&interface, create});
    AppendOnce<const NoxMetaClass*>(interface._implementers, &component);
    NoxMetaClass::Revise();
}

NoxRegistration::NoxRegistration(std::string_view framework, NoxMetaClass& extension, NoxMetaClass& interface,
                                 NoxAdapterCreator create, NoxMetaClass::Kind kind, std::string_view extendedType)
    : _type(extension), _interface(&interface), _create(create), _extended(fct_FindMetaObject(extendedType)) {
    extension._framework = framework;
    extension._kind = kind;
    extension._bindingsAsExtension.push_back({&interface, create});
    AppendOnce<const NoxMetaClass*>(interface._implementers, &extension);
    // The extended type may be known by name only. SetExtensionOf also calls Revise, so the
    // binding added above takes effect.
    extension.SetExtensionOf(_extended);
}

NoxRegistration::~NoxRegistration() {
    // A registration without an interface added no bindings, so there is nothing to take back.
    if (!_interface) {
        return;
    }
    const auto isMine = [this](const NoxMetaClass::Binding& binding) {
        return binding.interface == _interface && binding.create == _create;
    };
    std::erase_if(_type._ownBindings, isMine);
    std::erase_if(_type._bindingsAsExtension, isMine);
    std::erase(_interface->_implementers, &_type);
    if (_extended) {
        _type.EndExtensionOf(*_extended);
    }
    NoxMetaClass::Revise();
}
