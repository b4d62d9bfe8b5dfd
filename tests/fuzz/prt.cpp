// Any text is refused with a reason or read, and what is read is written as a text that reads back the same.

#include "ModelObject.h"
#include "PrtFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoxHandle<orbex::ModelObject> model;
    try {
        model = orbex::ReadPrt(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const orbex::PrtError&) {
        return 0;
    }
    // A text that was written and is refused throws on, and that is a crash for the fuzzer too.
    const std::string written = orbex::WritePrt(*model);
    if (orbex::WritePrt(*orbex::ReadPrt(written)) != written) {
        std::abort();
    }
    return 0;
}
