#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbex {
class ModelObject;
}

/// What follows the name on an object's line: "key=value", or a key alone.
namespace orbex::prt {

/// Gives the object what one key says. Throws SyntaxError.
void ReadKey(ModelObject& object, std::string_view key, std::optional<std::string_view> value);

/// Appends, each after a blank, the keys that tell how the object differs from a new one of its kind.
void WriteKeys(ModelObject& object, std::string& line);

/// Whether a line may have the key more than once.
bool IsRepeatable(std::string_view key);

} // namespace orbex::prt
