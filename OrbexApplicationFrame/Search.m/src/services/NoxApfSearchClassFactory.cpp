#include "NoxApfSearchClassFactory.h"

#include "NoxApfSearchServices.h"
#include "NoxClassFactory.h"
#include "NoxIniSearchComponents.h"
#include "NoxMultiselManager.h"
#include "NoxRegistration.h"
#include "NoxSearchAttributeCriteria.h"
#include "NoxSearchColorCriteria.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchContext.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchSetCriteria.h"
#include "NoxSearchStyleCriteria.h"
#include "NoxSearchTypeCriteria.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxSearchWeightCriteria.h"
#include "NoxTypeCriteriaForTopology.h"

#include <array>

namespace {

/// Creates components of one class by their default constructor, and keeps nothing between calls.
template <class Component>
class NoxSearchClassObject : public virtual NoxBaseUnknown, public IClassFactory {
public:
    HRESULT CreateInstance(IUnknown* outer, const IID& id, void** result) override {
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        return NoxNew<Component>()->QueryInterface(id, result);
    }

    /// The host keeps the library loaded as long as it likes: there is nothing to lock.
    HRESULT LockServer(int) override { return S_OK; }
};

} // namespace

// The class object of each component is a class of its own, "ClassObject" followed by the component's name, which the
// object model binds to IClassFactory.
#define NOX_SEARCH_CLASS_OBJECT_(Component)                                                                            \
    class ClassObject##Component final : public NoxSearchClassObject<Component> {                                      \
        NOX_CLASS(ClassObject##Component, NoxBaseUnknown, IClassFactory);                                              \
    };                                                                                                                 \
    NOX_REGISTER_TYPE(ClassObject##Component);                                                                         \
    NOX_BIND(IClassFactory, ClassObject##Component)

NOX_SEARCH_CLASS_OBJECT_(NoxApfSearchServices);
NOX_SEARCH_CLASS_OBJECT_(NoxMultiselManager);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchBooleanAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchColorCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchContext);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchDashedCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchDimensionedAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchEnumereAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchGraphNameCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchIntAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchINTERCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchLayerCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchNameCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchRealAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchSetCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchSOUSTCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchStringAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchSVisibilityCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchSymbolCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchTypeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchUNIONCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchUserAttributeCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchVisibilityCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxSearchWeightCriteria);
NOX_SEARCH_CLASS_OBJECT_(NoxTypeCriteriaForTopology);
NOX_SEARCH_CLASS_OBJECT_(NoxTypeCriteriaForQ7Model);

namespace {

struct ClassObjectEntry {
    CLSID componentId;
    NoxBaseUnknown_var (*create)();
};

template <class ClassObject>
NoxBaseUnknown_var CreateClassObject() {
    return NoxNew<ClassObject>();
}

/// In the order in which the entry compares the identifiers.
constexpr std::array kClassObjects{
    ClassObjectEntry{CLSID_NoxIniSearchServicesComponent, CreateClassObject<ClassObjectNoxApfSearchServices>},
    ClassObjectEntry{CLSID_NoxIniSearchEngineComponent, CreateClassObject<ClassObjectNoxMultiselManager>},
    ClassObjectEntry{CLSID_NoxIniSearchBooleanCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchBooleanAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchColorCriterionComponent, CreateClassObject<ClassObjectNoxSearchColorCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchContextComponent, CreateClassObject<ClassObjectNoxSearchContext>},
    ClassObjectEntry{CLSID_NoxIniSearchDashedCriterionComponent, CreateClassObject<ClassObjectNoxSearchDashedCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchDimensionCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchDimensionedAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchListingCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchEnumereAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchGraphNameCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchGraphNameCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchIntegerCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchIntAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchAndCriterionComponent, CreateClassObject<ClassObjectNoxSearchINTERCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchLayerCriterionComponent, CreateClassObject<ClassObjectNoxSearchLayerCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchNameCriterionComponent, CreateClassObject<ClassObjectNoxSearchNameCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchRealCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchRealAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchSelectionSetCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchSetCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchExceptCriterionComponent, CreateClassObject<ClassObjectNoxSearchSOUSTCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchStringCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchStringAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchSVisibilityCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchSVisibilityCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchSymbolCriterionComponent, CreateClassObject<ClassObjectNoxSearchSymbolCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchTypeCriterionComponent, CreateClassObject<ClassObjectNoxSearchTypeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchOrCriterionComponent, CreateClassObject<ClassObjectNoxSearchUNIONCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchUserCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchUserAttributeCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchVisibilityCriterionComponent,
                     CreateClassObject<ClassObjectNoxSearchVisibilityCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchWeightCriterionComponent, CreateClassObject<ClassObjectNoxSearchWeightCriteria>},
    ClassObjectEntry{CLSID_NoxIniSearchTopologyCriterionComponent,
                     CreateClassObject<ClassObjectNoxTypeCriteriaForTopology>},
    ClassObjectEntry{CLSID_NoxIniSearchQ7ModelCriterionComponent,
                     CreateClassObject<ClassObjectNoxTypeCriteriaForQ7Model>},
};

} // namespace

HRESULT NoxDllGetClassObject(const CLSID& componentId, const IID& interfaceId, void** object) {
    for (const ClassObjectEntry& entry : kClassObjects) {
        if (entry.componentId == componentId) {
            return entry.create()->QueryInterface(interfaceId, object);
        }
    }
    return E_NOTIMPL;
}
