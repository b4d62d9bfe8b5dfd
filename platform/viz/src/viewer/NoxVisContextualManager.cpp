/*
 * Gives callers the address of the manager held by NoxImmortal.
 */
#include "NoxVisContextualManager.h"

#include "NoxImmortal.h"

NoxVisContextualManager* NoxVisContextualManager::GetContextualManager() {
    return &NoxImmortal<NoxVisContextualManager>();
}
