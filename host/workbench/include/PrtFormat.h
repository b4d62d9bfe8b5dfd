#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbex {

class ModelObject;

/// Why a text is no model.
class NOX_API PrtError : public std::runtime_error {
public:
    PrtError(std::size_t line, const std::string& reason) : std::runtime_error(reason), _line(line) {}

    /// From 1.
    std::size_t GetLine() const { return _line; }

private:
    std::size_t _line;
};

/// Gives the root of the model that the text of a .prt file describes, or throws PrtError.
NOX_API NoxHandle<ModelObject> ReadPrt(std::string_view text);

/// The text that reads back as the same model, graphic properties included.
NOX_API std::string WritePrt(ModelObject& root);

} // namespace orbex
