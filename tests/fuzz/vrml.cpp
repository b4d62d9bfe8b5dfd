// Any text reads as VRML or gives nothing, and what is read is written as VRML that reads again.

#include "Nox3DBagRep.h"
#include "NoxFile.h"
#include "NoxVrml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NoxOwnedRep<Nox3DBagRep> rep(NoxDecodeVrml(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!rep) {
        return 0;
    }
    static const NoxTemporaryDirectory directory;
    const std::string path = directory.PathOf("written.wrl");
    NoxRep* const reps[] = {rep.get()};
    if (NoxWriteVrml(reps, nullptr, path, 1) != 0 || !NoxOwnedRep<Nox3DBagRep>(NoxReadVrml(path))) {
        std::abort();
    }
    return 0;
}
