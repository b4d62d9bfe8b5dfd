#pragma once

#include "NoxApi.h"

#include <array>
#include <string>
#include <string_view>

namespace orbex {

/// The texts that identify a product, by the keys that a file gives them: "part-number", "revision", "definition",
/// "nomenclature", "reference-description" and "instance-description".
class NOX_API ProductTexts {
public:
    static constexpr std::array<std::string_view, 6> kKeys{
        "part-number", "revision", "definition", "nomenclature", "reference-description", "instance-description"};

    /// The text of a key; empty for one never given.
    const std::string& GetText(std::size_t key) const { return _texts[key]; }
    void SetText(std::size_t key, std::string text) { _texts[key] = std::move(text); }

protected:
    ~ProductTexts() = default;

private:
    std::array<std::string, kKeys.size()> _texts;
};

} // namespace orbex
