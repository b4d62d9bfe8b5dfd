/*
 * Answers a change of filter by starting the selection again, and does not read the filter it is
 * given. S_OK comes back even when a header is not found.
 */
#include "NoxApfFilteredSelectionAdaptor.h"

#include "NoxSelectArrowHeader.h"

namespace {

constexpr std::string_view kRestartHeader = "SelectHeader";

} // namespace

HRESULT NoxApfFilteredSelectionAdaptor::SetTypeFilter(const IID*) {
    NoxCommandHeader* const restart = NoxCommandHeader::GetHeaderFromList(kRestartHeader);
    NoxCommandHeader* const select = NoxCommandHeader::GetHeaderFromList(NoxSelectArrowHeader::kSelect);
    if (restart && select) {
        // Only a suspended Select is stopped first; in any other state the restart alone is
        // requested.
        if (select->GetCmdState() == NoxCmdState::Suspended) {
            select->StopCommand();
        }
        restart->StartCommand();
    }
    return S_OK;
}

HRESULT NoxApfFilteredSelectionAdaptor::SetQueryFilter(const NoxUnicodeString&) {
    if (NoxCommandHeader* const restart = NoxCommandHeader::GetHeaderFromList(kRestartHeader)) {
        restart->StartCommand();
    }
    return S_OK;
}
