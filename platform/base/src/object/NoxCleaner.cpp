/*
 * Holds objects in one shared list and lets go of them all when a transaction ends.
 */
#include "NoxCleaner.h"

#include "NoxImmortal.h"

#include <utility>
#include <vector>

namespace {

struct Pending {
    std::vector<NoxBaseUnknown_var> objects;
};

} // namespace

void NoxCleaner::DeleteOnTransactionEnd(NoxBaseUnknown_var object) {
    NoxImmortal<Pending>().objects.push_back(std::move(object));
}

void NoxCleaner::EndTransaction() {
    std::vector<NoxBaseUnknown_var>& objects = NoxImmortal<Pending>().objects;
    while (!objects.empty()) {
        // Emptied through a temporary, because a dying object may add others to the list; the loop
        // then takes those too.
        std::exchange(objects, {}).clear();
    }
}
