#include "settings/NoxApfSearchSettingCtrl.h"

#include "NoxEnvironment.h"
#include "NoxRecord.h"

unsigned __ApfSearchMaxLinesToDisplay = 0;
unsigned __ApfSearchMaxLinesToPutIntoPSO = 0;

namespace {

// The copies are a session's, as the settings that they copy are.
const NoxAtSessionEnd forgetLimits([] { __ApfSearchMaxLinesToDisplay = __ApfSearchMaxLinesToPutIntoPSO = 0; });

} // namespace

NoxApfSearchSettingCtrl::NoxApfSearchSettingCtrl()
    : NoxSysSettingController("Search", {
                                            {"DeepSearchActivation", {kDeepSearch.name}},
                                            {"DefaultPowerInputContextPriority", {kContextPriority.name}},
                                            {"DefaultPowerInputContextScope", {kContextScope.name}},
                                            {"DefaultPowerInputPrefix", {kPrefix.name}},
                                            {"MaxDisplayedResults", {kMaxDisplay.name}},
                                            {"MaxPreHighlightedElements", {kMaxPSO.name}},
                                        }) {}

bool NoxApfSearchSettingCtrl::IsOldRecordReplayed() {
    constexpr int kFirstLevelWithLimits = 22;

    const NoxRecord& record = *NoxRecord::GetMain();
    int level = 0;
    record.GetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
    return record.IsReplay() && level < kFirstLevelWithLimits;
}
