// The HSF reader that the host supplies, loaded by name. Its files are light-weight files under a signature of their
// own: "NOXHSF 1" on the first line, then the records of NoxLgr.h.

#include "NoxFile.h"
#include "NoxLgr.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSignature = "NOXHSF 1\n";
constexpr std::string_view kLgrSignature = "NOXLGR 1\n";

} // namespace

/// The same as NoxReadHSF, with the status of NoxLgr.h that tells why it gives null.
extern "C" __attribute__((visibility("default"))) Nox3DRep* NoxReadHSFWithStatus(const char* path, int mode,
                                                                                 int* status) {
    static_cast<void>(mode);
    int ignored = kLgrGood;
    int& found = status ? *status : ignored;
    std::string text;
    if (!path || NoxReadFile(path, text)) {
        found = kLgrCannotOpen;
        return nullptr;
    }
    if (!std::string_view(text).starts_with(kSignature)) {
        found = kLgrNotLgr;
        return nullptr;
    }
    text.replace(0, kSignature.size(), kLgrSignature);
    return NoxDecodeLgr(text, found);
}

/// A new representation, the caller's to Destroy; null for a file that is missing, damaged or of another format.
extern "C" __attribute__((visibility("default"))) Nox3DRep* NoxReadHSF(const char* path, int mode) {
    return NoxReadHSFWithStatus(path, mode, nullptr);
}
