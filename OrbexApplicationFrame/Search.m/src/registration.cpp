#include "NoxApfSearchServices.h"
#include "NoxCommandFactory.h"
#include "NoxIApfTopologySearch.h"
#include "NoxISearch.h"
#include "NoxISearchEditor.h"
#include "NoxISearchInformation.h"
#include "NoxMultiselManager.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRegistration.h"
#include "NoxSearchAttributeCriteria.h"
#include "NoxSearchColorCriteria.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchEditor.h"
#include "NoxSearchInformationAdapter.h"
#include "NoxSearchInsideCriteria.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxSearchNOTCriteria.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchObjectChooser.h"
#include "NoxSearchProductCriteria.h"
#include "NoxSearchSetCriteria.h"
#include "NoxSearchStyleCriteria.h"
#include "NoxSearchType.h"
#include "NoxSearchTypeCriteria.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxSearchWeightCriteria.h"
#include "NoxSpeechSearchInterface.h"
#include "NoxTypeCriteriaForTopology.h"
#include "power-input/NoxAnalyserCommand.h"
#include "settings/NoxApfSearchPPEditor.h"
#include "settings/NoxApfSearchSettingCtrl.h"

template <class Component>
class NoxSearchComponentCreator : public NoxICreateInstance {
public:
    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override {
        instance = NoxNew<Component>();
        return S_OK;
    }
};

class NoxMultiselManagerExt final : public NoxSearchComponentCreator<NoxMultiselManager> {
    NOX_CLASS(NoxMultiselManagerExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSearchContextExt final : public NoxSearchComponentCreator<NoxSearchContext> {
    NOX_CLASS(NoxSearchContextExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSearchNameCriteriaExt final : public NoxSearchComponentCreator<NoxSearchNameCriteria> {
    NOX_CLASS(NoxSearchNameCriteriaExt, NoxBaseUnknown, NoxICreateInstance);
};

NOX_BIND_DATA_EXTENSION_BOA(NoxISearch, NoxExtISearch, "NoxBaseUnknown");
NOX_BIND(NoxIIniSearchServices, NoxApfSearchServices);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfSearchServicesExt, "NoxApfSearchServices");
NOX_BIND(NoxIIniSearchEngine, NoxMultiselManager);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxMultiselManagerExt, "NoxMultiselManager");
NOX_BIND(NoxIIniSearchContext, NoxSearchContext);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSearchContextExt, "NoxSearchContext");

NOX_BIND(NoxIIniSearchCriterion, NoxSearchCriteria);
NOX_BIND(NoxIIniSearchCombinationCriterion, NoxSearchCOMBINATIONCriteria);
NOX_BIND(NoxIIniSearchAndCriterion, NoxSearchINTERCriteria);
NOX_BIND(NoxIIniSearchOrCriterion, NoxSearchUNIONCriteria);
NOX_BIND(NoxIIniSearchExceptCriterion, NoxSearchSOUSTCriteria);
NOX_BIND(NoxIIniSearchNameCriterion, NoxSearchNameCriteria);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSearchNameCriteriaExt, "NoxSearchNameCriteria");
NOX_BIND(NoxIIniSearchGraphNameCriterion, NoxSearchGraphNameCriteria);
NOX_BIND(NoxIIniSearchTypeCriterion, NoxSearchTypeCriteria);
NOX_BIND(NoxIIniSearchColorCriterion, NoxSearchColorCriteria);
NOX_BIND(NoxIIniSearchDashedCriterion, NoxSearchDashedCriteria);
NOX_BIND(NoxIIniSearchLayerCriterion, NoxSearchLayerCriteria);
NOX_BIND(NoxIIniSearchSymbolCriterion, NoxSearchSymbolCriteria);
NOX_BIND(NoxIIniSearchWeightCriterion, NoxSearchWeightCriteria);
NOX_BIND(NoxIIniSearchSVisibilityCriterion, NoxSearchSVisibilityCriteria);
NOX_BIND(NoxIIniSearchVisibilityCriterion, NoxSearchVisibilityCriteria);
NOX_BIND(NoxIIniSearchBooleanCriterion, NoxSearchBooleanAttributeCriteria);
NOX_BIND(NoxIIniSearchIntegerCriterion, NoxSearchIntAttributeCriteria);
NOX_BIND(NoxIIniSearchRealCriterion, NoxSearchRealAttributeCriteria);
NOX_BIND(NoxIIniSearchListingCriterion, NoxSearchEnumereAttributeCriteria);
NOX_BIND(NoxIIniSearchDimensionCriterion, NoxSearchDimensionedAttributeCriteria);
NOX_BIND(NoxIIniSearchStringCriterion, NoxSearchStringAttributeCriteria);
NOX_BIND(NoxIIniSearchUserCriterion, NoxSearchUserAttributeCriteria);
NOX_BIND(NoxIIniSearchSelectionSetCriterion, NoxSearchSetCriteria);
NOX_BIND(NoxIIniSearchTopologyCriterion, NoxTypeCriteriaForTopology);
NOX_BIND(NoxIIniSearchQ7ModelCriterion, NoxTypeCriteriaForQ7Model);
NOX_BIND(NoxITypeDictionaryListener, NoxSearchType);

NOX_BIND(NoxIApfSearchSettingAtt, NoxApfSearchSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfSearchSettingCtrlExt, NoxIApfSearchSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfSearchSettingCtrl);
NOX_BIND_DATA_EXTENSION(OrbexSearchSettingAtt, NoxApfSearchAutoSettingCtrl, NoxIApfSearchSettingAtt::kComponent);

NOX_REGISTER_TYPE(NoxIApfSearchSettingAtt);
NOX_REGISTER_TYPE(NoxISearch);
NOX_REGISTER_TYPE(NoxIApfTopologySearch);
NOX_REGISTER_TYPE(NoxITopologySearch);
NOX_REGISTER_TYPE(NoxTopologySearch);
NOX_REGISTER_TYPE(NoxISearchEditor);
NOX_REGISTER_TYPE(NoxISearchInformation);
NOX_REGISTER_TYPE(NoxSearchEditor);
// The criteria that have no interface of their own.
NOX_REGISTER_TYPE(NoxSearchNOTCriteria);
NOX_REGISTER_TYPE(NoxSearchInsideCriteria);
NOX_REGISTER_TYPE(NoxSearchNameCriteriaBase);
NOX_REGISTER_TYPE(NoxSearchProductCriteria);
NOX_REGISTER_TYPE(NoxSearchEditorFactory);
NOX_REGISTER_TYPE(NoxApfSearchInformationAdapter);
NOX_REGISTER_TYPE(NoxSearchInformationAdapter);
NOX_REGISTER_TYPE(NoxSearchInformationFactory);

NOX_REGISTER_COMMAND(NoxAnalyserCommand);
NOX_REGISTER_TYPE(NoxSearchObjectChooser);
NOX_REGISTER_TYPE(NoxSpeechSearchInterface);

namespace {
NoxBaseUnknown* CreateSpeechSearchInterface(void*) {
    return new NoxSpeechSearchInterface();
}
} // namespace
NOX_REGISTER_CREATOR(NoxSpeechSearchInterface, void, CreateSpeechSearchInterface);

NOX_REGISTER_TYPE(NoxApfSearchPPDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxApfSearchPPEditor, NoxIApfSearchPPEditorFactory, NoxApfSearchPPEditorFactory);
