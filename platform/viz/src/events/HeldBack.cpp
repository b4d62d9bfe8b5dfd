/*
 * Queues work that arrives during a transaction or a walk and hands it on, in order of arrival,
 * once ResumeHeldBack finds neither under way.
 */
#include "events/HeldBack.h"

#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxImmortal.h"
#include "NoxInteraction.h"
#include "NoxRender.h"
#include "NoxWeak.h"

#include <deque>
#include <utility>

namespace nox {
namespace {

struct Waiting {
    NoxWeak<NoxBaseUnknown> owner;
    std::function<void()> work;
};

std::deque<Waiting>& Queue() {
    return NoxImmortal<std::deque<Waiting>>();
}

bool IsBusy() {
    return NoxGraphicPropertiesTransactionManager::IsInTransaction() || NoxRender::IsWalking();
}

} // namespace

void RunOutsideTransactionsAndWalks(NoxBaseUnknown& owner, std::function<void()> work) {
    if (IsBusy()) {
        Queue().push_back({&owner, std::move(work)});
    } else {
        work();
    }
}

void ResumeHeldBack() {
    // Tested anew each round, because work may itself begin a transaction or a walk; the rest then
    // stays queued for the next call.
    while (!Queue().empty() && !IsBusy()) {
        Waiting waiting = std::move(Queue().front());
        // Removed before it runs, so work that re-enters this function cannot run the same entry
        // twice.
        Queue().pop_front();
        NoxBaseUnknown* const owner = waiting.owner.get();
        if (!owner) {
            continue;
        }
        if (NoxInteraction::IsOpen()) {
            NoxInteraction::AtEnd(NoxInteraction::Phase::Redraws, *owner, std::move(waiting.work));
        } else {
            const NoxHandle<NoxBaseUnknown> alive(owner);
            waiting.work();
        }
    }
}

} // namespace nox
