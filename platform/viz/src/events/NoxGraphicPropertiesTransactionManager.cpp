/*
 * Counts nested transactions and publishes only the outermost begin and end, then lets held back
 * work go on. The show command notifications pass through the same publisher without touching the
 * count.
 */
#include "NoxGraphicPropertiesTransactionManager.h"

#include "NoxCallbackManager.h"
#include "NoxImmortal.h"
#include "NoxSO.h"
#include "events/HeldBack.h"

namespace {

struct Transactions {
    NoxBaseUnknown publisher;
    int depth = 0;
};

Transactions& State() {
    return NoxImmortal<Transactions>();
}

} // namespace

NoxBaseUnknown* NoxGraphicPropertiesTransactionManager::GetPublisher() {
    return &State().publisher;
}

void NoxGraphicPropertiesTransactionManager::DispatchBeginTransaction() {
    if (State().depth++ == 0) {
        NoxPublish(State().publisher, BEGIN_TRANSACTION);
    }
}

void NoxGraphicPropertiesTransactionManager::DispatchEndTransaction() {
    // An end without a begin is ignored, so the depth never falls below zero. Begin, begin, end,
    // end gives 1, 2, 1, 0 and publishes at the first and last step.
    if (IsInTransaction() && --State().depth == 0) {
        NoxPublish(State().publisher, END_TRANSACTION);
        nox::ResumeHeldBack();
    }
}

bool NoxGraphicPropertiesTransactionManager::IsInTransaction() {
    return State().depth > 0;
}

void NoxGraphicPropertiesTransactionManager::DispatchBeginShowCmd(NoxSO* objects) {
    GetDefaultCallbackManager(State().publisher).DispatchCallbacks(BEGIN_SHOW_CMD, objects);
}

void NoxGraphicPropertiesTransactionManager::DispatchEndShowCmd() {
    NoxPublish(State().publisher, END_SHOW_CMD);
}
