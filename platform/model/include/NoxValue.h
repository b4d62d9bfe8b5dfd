#pragma once

#include "NoxIValue.h"

#include <utility>
#include <variant>

/// A value that does not change.
class NOX_API NoxValue : public NoxIValue {
    NOX_CLASS(NoxValue, NoxBaseUnknown, NoxIValue);

    using Content = std::variant<bool, int, double, NoxUnicodeString>;

    explicit NoxValue(Content content) : _content(std::move(content)) {}

    HRESULT AsBoolean(bool& value) const override { return Read(value); }
    HRESULT AsInteger(int& value) const override { return Read(value); }
    HRESULT AsReal(double& value) const override { return Read(value); }
    HRESULT AsString(NoxUnicodeString& value) const override { return Read(value); }

private:
    template <class T>
    HRESULT Read(T& value) const {
        const T* const held = std::get_if<T>(&_content);
        if (!held) {
            return E_FAIL;
        }
        value = *held;
        return S_OK;
    }

    Content _content;
};
