#pragma once

#include "NoxApi.h"
#include "NoxGuid.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

class NoxBaseUnknown;

/// Gives what implements an interface for an object: the object itself, or one of its extensions.
using NoxAdapterCreator = NoxBaseUnknown* (*)(NoxBaseUnknown& object);

/// Gives an object as one of the bases of its class, null when its class lacks that base.
using NoxBaseCaster = void* (*)(NoxBaseUnknown& object);

/// Describes a class, an interface or a late type (a mere name that objects can carry and extensions can extend).
/// There is one per name. It is made at first use, during static initialisation too, and is never freed.
class NOX_API NoxMetaClass {
public:
    enum class Kind { LateType = 0, Component = 1, DataExtension = 2, CodeExtension = 3, Interface = 4 };

    NoxMetaClass(const NoxMetaClass&) = delete;
    NoxMetaClass& operator=(const NoxMetaClass&) = delete;

    /// Null for an unknown type.
    static NoxMetaClass* Find(std::string_view name);
    static NoxMetaClass* Find(const IID& id);

    /// The names of the classes bound to an interface by any module, in the order of their registration.
    static std::vector<std::string> ListOfSupportedClass(std::string_view interfaceName);

    /// Always the same address.
    const char* IsA() const { return _name.c_str(); }
    const IID& GetClassId() const { return _id; }
    Kind GetKind() const { return _kind; }

    /// The library that registered the class; empty when none did.
    const std::string& GetFramework() const { return _framework; }

    /// True for this type itself, its bases, the interfaces that it inherits and its supertypes.
    bool IsAKindOf(const NoxMetaClass* other) const;
    bool IsAKindOf(std::string_view name) const { return IsAKindOf(Find(name)); }
    bool IsAKindOf(const IID& id) const { return IsAKindOf(Find(id)); }

    /// Lets a late type answer the extensions of another. A supertype that would close a loop is refused.
    bool AddSupertype(NoxMetaClass& supertype);

    /// A late type of this one's name, which is also a kind of `kind` and answers its extensions first: what a file
    /// type that holds documents of several kinds gives one of them. Find does not know it; there is one for each pair.
    NoxMetaClass& GetVariant(NoxMetaClass& kind);

    /// Makes this extension class serve one more type, for good unless a registration made it.
    void SetExtensionOf(NoxMetaClass* type);

    /// A direct base of a class or an interface, and how to reach it from an object of that class.
    struct DeclaredBase {
        NoxMetaClass* type;
        NoxBaseCaster cast;
    };

    /// The work behind NOX_CLASS and NOX_INTERFACE.
    static NoxMetaClass& Declare(std::string_view name, const IID& id, Kind kind,
                                 std::initializer_list<DeclaredBase> bases);

private:
    friend class NoxBaseUnknown;
    friend class NoxRegistration;
    friend NOX_API NoxMetaClass* fct_FindMetaObject(std::string_view name);

    struct Binding {
        const NoxMetaClass* interface;
        NoxAdapterCreator create;
        /// For an interface that the class inherits: the object as that interface, which spares a query the walk of
        /// all the class's bases.
        NoxBaseCaster cast = nullptr;
    };

    /// Where an answer lies in the adapter that gives it. In a complete adapter that depends on its C++ type alone, so
    /// the first query learns it and spares the next ones the walk of the adapter's bases. An adapter that is still
    /// being made or already being destroyed has the layout of the part under way, and never reads what is learned.
    struct LearnedCast {
        const std::type_info* type = nullptr;
        /// What gave the answer: that cast of the object, or when null, the adapter's CastTo.
        NoxBaseCaster cast = nullptr;
        std::ptrdiff_t offset = 0;
    };

    /// The nearest binding of an interface, and the nearest of one derived from it.
    struct Match {
        NoxAdapterCreator exact = nullptr;
        NoxBaseCaster exactCast = nullptr;
        NoxAdapterCreator derived = nullptr;
        LearnedCast exactAt;
        LearnedCast derivedAt;

        void Consider(const std::vector<Binding>& bindings, const IID& id);
    };

    /// An object that only carries a class's name answers the extensions of that name, not the class's own interfaces.
    enum class Role { Class, LateType };

    explicit NoxMetaClass(std::string_view name);

    /// The creator of the interfaces that a class inherits: the object is its own adapter.
    static NoxBaseUnknown* ObjectItself(NoxBaseUnknown& object);

    /// Marks a change that could alter the answer to a query.
    static void Revise();

    /// Undoes one SetExtensionOf: this extension stops serving `type` when nothing else keeps it there.
    void EndExtensionOf(NoxMetaClass& type);

    /// The match is valid until the next query: copy what is needed before calling out.
    const Match& Resolve(const IID& id, Role role) const {
        const Match* const known = _matchesRevision == revision ? _matches[static_cast<int>(role)].Find(id) : nullptr;
        return known ? *known : ResolveAnew(id, role);
    }
    const Match& ResolveAnew(const IID& id, Role role) const;
    void Search(const IID& id, Role role, Match& match) const;
    /// Keeps what a query found, in the match that gave its adapter, if the dictionary still holds it.
    void Learn(const IID& id, Role role, bool exact, const LearnedCast& learned) const;

    /// Advances at every change that could alter the answer to a query.
    static inline std::uint64_t revision = 0;

    /// Every type that this one is a kind of, itself aside, each once: what IsAKindOf reads.
    const std::vector<const NoxMetaClass*>& GetKinds() const;

    std::string _name;
    std::string _framework;
    IID _id;
    Kind _kind = Kind::LateType;
    std::vector<const NoxMetaClass*> _bases;
    std::vector<Binding> _ownBindings;
    std::vector<Binding> _bindingsAsExtension;
    std::vector<const NoxMetaClass*> _extensions;
    std::vector<const NoxMetaClass*> _implementers;

    /// The matches found so far, by interface. Every interface query of an object reads one or two, so it is an open
    /// table that a lookup reads in one or two steps.
    class MatchTable {
    public:
        const Match* Find(const IID& id) const {
            if (_slots.empty()) {
                return nullptr;
            }
            for (std::size_t slot = First(id);; slot = (slot + 1) & _mask) {
                if (!_slots[slot].used) {
                    return nullptr;
                }
                if (_slots[slot].id == id) {
                    return &_slots[slot].match;
                }
            }
        }
        Match* Find(const IID& id) { return const_cast<Match*>(std::as_const(*this).Find(id)); }
        /// `id` is not in the table yet.
        Match& Add(const IID& id, const Match& match);
        void Clear();

    private:
        struct Slot {
            IID id;
            Match match;
            bool used = false;
        };

        std::size_t First(const IID& id) const {
            constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
            constexpr int kHalf = 32;
            return static_cast<std::size_t>(((id.high ^ id.low) * kGoldenRatio) >> kHalf) & _mask;
        }
        void Grow();

        std::vector<Slot> _slots;
        /// The size of the table, a power of two, less one.
        std::size_t _mask = 0;
        std::size_t _count = 0;
    };

    mutable MatchTable _matches[2];
    mutable std::uint64_t _matchesRevision = 0;
    /// A search asks this of every object, so the bases are gathered once, until the dictionary changes.
    mutable std::vector<const NoxMetaClass*> _kinds;
    mutable std::uint64_t _kindsRevision = ~std::uint64_t{0};
};

/// The type of that name; an unknown name becomes a new late type.
NOX_API NoxMetaClass* fct_FindMetaObject(std::string_view name);
