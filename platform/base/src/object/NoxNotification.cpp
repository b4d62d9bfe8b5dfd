/*
 * Lets a notification hand itself to the cleaner on construction, to be kept until the transaction
 * ends.
 */
#include "NoxNotification.h"

#include "NoxCleaner.h"

NoxNotification::NoxNotification(Deletion deletion) {
    if (deletion == Deletion::OnTransactionEnd) {
        NoxCleaner::DeleteOnTransactionEnd(NoxAdopt(this));
    }
}
