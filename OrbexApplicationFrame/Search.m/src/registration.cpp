#include "NoxRegistration.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchType.h"
#include "NoxSearchTypeCriteria.h"
#include "settings/NoxApfSearchSettingCtrl.h"

class NoxSearchNameCriteriaExt final : public NoxICreateInstance {
    NOX_CLASS(NoxSearchNameCriteriaExt, NoxBaseUnknown, NoxICreateInstance);

    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override {
        instance = NoxNew<NoxSearchNameCriteria>();
        return S_OK;
    }
};

NOX_BIND(NoxIIniSearchCriterion, NoxSearchCriteria);
NOX_BIND(NoxIIniSearchCombinationCriterion, NoxSearchCOMBINATIONCriteria);
NOX_BIND(NoxIIniSearchAndCriterion, NoxSearchINTERCriteria);
NOX_BIND(NoxIIniSearchOrCriterion, NoxSearchUNIONCriteria);
NOX_BIND(NoxIIniSearchExceptCriterion, NoxSearchSOUSTCriteria);
NOX_BIND(NoxIIniSearchNameCriterion, NoxSearchNameCriteria);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSearchNameCriteriaExt, "NoxSearchNameCriteria");
NOX_BIND(NoxIIniSearchGraphNameCriterion, NoxSearchGraphNameCriteria);
NOX_BIND(NoxIIniSearchTypeCriterion, NoxSearchTypeCriteria);
NOX_BIND(NoxITypeDictionaryListener, NoxSearchType);

NOX_BIND(NoxIApfSearchSettingAtt, NoxApfSearchSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfSearchSettingCtrlExt, NoxIApfSearchSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfSearchSettingCtrl);
NOX_BIND_DATA_EXTENSION(OrbexSearchSettingAtt, NoxApfSearchAutoSettingCtrl, NoxIApfSearchSettingAtt::kComponent);

NOX_REGISTER_TYPE(NoxIApfSearchSettingAtt);
