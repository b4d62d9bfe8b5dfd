#pragma once

#include "NoxObject.h"
#include "NoxSysSettingController.h"

#include <new>
#include <optional>
#include <string_view>

// What a setting controller is written with: codecs, a table of attributes, and one macro line for each of them.

/// A codec converts between the Value of an interface and what is Stored; either way it gives nothing for what it
/// refuses. This one takes everything as it is. The others derive from it and hide what differs.
template <class V, class S = V>
struct NoxPlainCodec {
    using Value = V;
    using Stored = S;

    static std::optional<Value> Decode(const Stored& stored) { return static_cast<Value>(stored); }
    static std::optional<Stored> Encode(const Value& value) { return static_cast<Stored>(value); }
};

/// The numbers from kMin to kMax, stored with kOffset added.
template <int kMin, int kMax, int kOffset = 0>
struct NoxRangeCodec : NoxPlainCodec<int> {
    static std::optional<int> Decode(int stored) {
        return stored >= kMin + kOffset && stored <= kMax + kOffset ? std::optional(stored - kOffset) : std::nullopt;
    }
    static std::optional<int> Encode(int value) {
        return value >= kMin && value <= kMax ? std::optional(value + kOffset) : std::nullopt;
    }
};

/// One row of a controller's table. `Default` is anything that converts to the value.
template <class Codec, class Default = typename Codec::Value>
struct NoxSettingAttribute {
    using Value = typename Codec::Value;

    std::string_view name;
    /// What a read that fails gives. Without one, it leaves the caller's variable.
    std::optional<Default> fallback = {};

    HRESULT Get(const NoxSysSettingController& holder, Value* value) const {
        if (!value) {
            return E_INVALIDARG;
        }
        if (fallback) {
            *value = *fallback;
        }
        typename Codec::Stored stored{};
        const std::optional<Value> decoded = holder.ReadAttr(name, stored) == 1 ? Codec::Decode(stored) : std::nullopt;
        if (!decoded) {
            return E_FAIL;
        }
        *value = *decoded;
        return S_OK;
    }

    HRESULT Set(NoxSysSettingController& holder, const Value& value) const {
        const std::optional<typename Codec::Stored> stored = Codec::Encode(value);
        return stored && holder.WriteAttr(name, *stored) == 1 ? S_OK : E_FAIL;
    }

    /// Describes the attribute's map, and records in the information the controller's two operations for it.
    template <class Controller>
    HRESULT GetInfo(const NoxSysSettingController& holder, NoxSettingInfo* info, Controller* controller,
                    HRESULT (Controller::*getInfo)(NoxSettingInfo*), HRESULT (Controller::*setLock)(bool)) const {
        const NoxSysParamMap map = holder.GetMapOf(name);
        const HRESULT result = holder.GetInfo(map.attributes.front(), info);
        if (Succeeded(result) && info) {
            info->SetFunc(getInfo, setLock, controller, map.automationName);
        }
        return result;
    }
};

// These go in a controller's class. `holder` is the controller on the attribute's repository, as a rule *this.

/// Defines Get<Name> and Set<Name>.
#define NOX_SETTING_VALUE(Name, holder, attribute)                                                                     \
    HRESULT Get##Name(decltype(attribute)::Value* value) override {                                                    \
        return attribute.Get(holder, value);                                                                           \
    }                                                                                                                  \
    HRESULT Set##Name(const decltype(attribute)::Value& value) override {                                              \
        return attribute.Set(holder, value);                                                                           \
    }                                                                                                                  \
    static_assert(true)

/// Defines Get<Name>Info and Set<Name>Lock.
#define NOX_SETTING_LOCK(Name, holder, attribute)                                                                      \
    HRESULT Get##Name##Info(NoxSettingInfo* info) override {                                                           \
        return attribute.GetInfo(holder, info, this, &DeclaredType::Get##Name##Info, &DeclaredType::Set##Name##Lock);  \
    }                                                                                                                  \
    HRESULT Set##Name##Lock(bool locked) override {                                                                    \
        return (holder).SetMapLock(attribute.name, locked);                                                            \
    }                                                                                                                  \
    static_assert(true)

/// Defines all four.
#define NOX_SETTING(Name, holder, attribute)                                                                           \
    NOX_SETTING_VALUE(Name, holder, attribute);                                                                        \
    NOX_SETTING_LOCK(Name, holder, attribute)

/// The base of the extension through which NoxInstantiateComponent reaches the one controller of a class. That is made,
/// initialized and committed at the first request and never released. If it fails to initialize, only that request
/// fails.
template <class Controller>
class NoxSettingControllerCreator : public NoxICreateInstance {
public:
    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override {
        static Controller* single = nullptr;
        if (!single) {
            try {
                single = new Controller;
            } catch (const std::bad_alloc&) {
                return E_FAIL;
            }
            if (Failed(single->Initialize())) {
                return E_FAIL;
            }
            single->Commit();
        }
        instance = single;
        return S_OK;
    }
};
