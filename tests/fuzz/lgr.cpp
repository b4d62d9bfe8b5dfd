// Any text reads as a light-weight file or gives a status, and what is read is written as a file that reads the same.
// Whatever containers the text holds are read without fault, and a write over it keeps them.

#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxLgrStorage.h"
#include "NoxRep.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// The names and data of "MAIN" and of all that is inside it, or nothing when the file has no storage.
std::string DescribeContainers(const std::string& path) {
    NoxStorage* opened = nullptr;
    if (NoxStorage::OpenRootStg(path, 0, opened, 3) != S_OK) {
        return {};
    }
    const NoxHandle<NoxStorage> storage = NoxAdopt(opened);
    NoxLGRContainer main("MAIN", storage.get(), 33);
    std::string description;
    std::vector<NoxHandle<NoxLGRContainer>> stack{NoxHandle<NoxLGRContainer>(&main)};
    while (!stack.empty()) {
        const NoxHandle<NoxLGRContainer> container = std::move(stack.back());
        stack.pop_back();
        std::string data;
        if (container->GetData(data) != S_OK) {
            break;
        }
        description += container->GetName() + '=' + data + '\n';
        for (const std::string& name : container->GetChildNames()) {
            NoxLGRContainer* child = nullptr;
            if (container->GetChildContainer(name, child) != S_OK) {
                std::abort();
            }
            stack.push_back(NoxAdopt(child));
        }
    }
    return description;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int status = kLgrGood;
    const NoxOwnedRep<Nox3DRep> rep(NoxDecodeLgr(text, status));
    static const NoxTemporaryDirectory directory;
    const std::string input = directory.PathOf("input.lgr");
    if (NoxReplaceFile(input, text)) {
        std::abort();
    }
    const std::string containers = DescribeContainers(input);
    if (!rep) {
        return status == kLgrGood ? (std::abort(), 0) : 0;
    }
    if (NoxWriteLgr(*rep, input, 7, nullptr, 0, 32) != kLgrWritten || DescribeContainers(input) != containers) {
        std::abort();
    }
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
