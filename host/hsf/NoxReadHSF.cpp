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

/// A new representation, the caller's to Destroy; null for a file that is missing, damaged or of another format.
extern "C" __attribute__((visibility("default"))) Nox3DRep* NoxReadHSF(const char* path, int mode) {
    static_cast<void>(mode);
    std::string text;
    if (!path || NoxReadFile(path, text) || !std::string_view(text).starts_with(kSignature)) {
        return nullptr;
    }
    text.replace(0, kSignature.size(), kLgrSignature);
    int status = kLgrGood;
    return NoxDecodeLgr(text, status);
}
