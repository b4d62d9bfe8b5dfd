#include "NoxHideShowViewer.h"

#include "NoxViewer.h"
#include "NoxViewpoint.h"

int NoxHideShowViewer::IsShowSpace() {
    return NoxCast<NoxViewer>(GetImpl())->GetMainViewpoint()->IsShowSpace();
}
