/*
 * Keeps the latest failed checks in one process-wide log, from which a caller takes them all and
 * leaves it empty.
 */
#include "NoxCheck.h"

#include "NoxImmortal.h"

#include <utility>

namespace {

constexpr std::size_t kFailuresKept = 100;

struct CheckLog {
    std::vector<NoxCheckFailure> failures;
};

} // namespace

bool NoxSysCheckFailure(std::string_view text, std::string_view file, int line) {
    std::vector<NoxCheckFailure>& failures = NoxImmortal<CheckLog>().failures;
    // The oldest failure makes room for the new one once 100 are kept.
    if (failures.size() == kFailuresKept) {
        failures.erase(failures.begin());
    }
    failures.push_back({std::string(text), std::string(file), line});
    return false;
}

std::vector<NoxCheckFailure> NoxTakeCheckFailures() {
    return std::exchange(NoxImmortal<CheckLog>().failures, {});
}
