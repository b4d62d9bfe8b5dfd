// Any text reads as a light-weight file or gives a status, and what is read is written as a file that reads the same.

#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxRep.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int status = kLgrGood;
    const NoxOwnedRep<Nox3DRep> rep(NoxDecodeLgr(std::string_view(reinterpret_cast<const char*>(data), size), status));
    if (!rep) {
        return status == kLgrGood ? (std::abort(), 0) : 0;
    }
    static const NoxTemporaryDirectory directory;
    const std::string first = directory.PathOf("first.lgr");
    const std::string second = directory.PathOf("second.lgr");
    if (NoxWriteLgr(*rep, first, 7, nullptr, 0, 32) != kLgrWritten) {
        std::abort();
    }
    const NoxOwnedRep<Nox3DRep> again(NoxReadLgr(first, 7, 32));
    std::string once;
    std::string twice;
    if (!again || NoxWriteLgr(*again, second, 7, nullptr, 0, 32) != kLgrWritten || NoxReadFile(first, once) ||
        NoxReadFile(second, twice) || once != twice) {
        std::abort();
    }
    return 0;
}
