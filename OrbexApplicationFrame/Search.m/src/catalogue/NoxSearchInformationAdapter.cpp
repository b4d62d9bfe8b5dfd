/*
 * Answers null as the default attribute frame for search information.
 */
#include "NoxSearchInformationAdapter.h"

NoxAttributeFrame* NoxSearchInformationAdapter::GetNoxAttributeFrame(NoxDlgFrame*, const NoxAttributeInfos*) {
    return nullptr;
}
