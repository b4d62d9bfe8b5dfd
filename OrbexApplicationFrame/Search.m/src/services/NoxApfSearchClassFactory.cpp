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

// The components, in the order in which the entry compares their identifiers.
#define NOX_SEARCH_COMPONENTS_(X)                                                                                      \
    X(CLSID_NoxIniSearchServicesComponent, NoxApfSearchServices)                                                       \
    X(CLSID_NoxIniSearchEngineComponent, NoxMultiselManager)                                                           \
    X(CLSID_NoxIniSearchBooleanCriterionComponent, NoxSearchBooleanAttributeCriteria)                                  \
    X(CLSID_NoxIniSearchColorCriterionComponent, NoxSearchColorCriteria)                                               \
    X(CLSID_NoxIniSearchContextComponent, NoxSearchContext)                                                            \
    X(CLSID_NoxIniSearchDashedCriterionComponent, NoxSearchDashedCriteria)                                             \
    X(CLSID_NoxIniSearchDimensionCriterionComponent, NoxSearchDimensionedAttributeCriteria)                            \
    X(CLSID_NoxIniSearchListingCriterionComponent, NoxSearchEnumereAttributeCriteria)                                  \
    X(CLSID_NoxIniSearchGraphNameCriterionComponent, NoxSearchGraphNameCriteria)                                       \
    X(CLSID_NoxIniSearchIntegerCriterionComponent, NoxSearchIntAttributeCriteria)                                      \
    X(CLSID_NoxIniSearchAndCriterionComponent, NoxSearchINTERCriteria)                                                 \
    X(CLSID_NoxIniSearchLayerCriterionComponent, NoxSearchLayerCriteria)                                               \
    X(CLSID_NoxIniSearchNameCriterionComponent, NoxSearchNameCriteria)                                                 \
    X(CLSID_NoxIniSearchRealCriterionComponent, NoxSearchRealAttributeCriteria)                                        \
    X(CLSID_NoxIniSearchSelectionSetCriterionComponent, NoxSearchSetCriteria)                                          \
    X(CLSID_NoxIniSearchExceptCriterionComponent, NoxSearchSOUSTCriteria)                                              \
    X(CLSID_NoxIniSearchStringCriterionComponent, NoxSearchStringAttributeCriteria)                                    \
    X(CLSID_NoxIniSearchSVisibilityCriterionComponent, NoxSearchSVisibilityCriteria)                                   \
    X(CLSID_NoxIniSearchSymbolCriterionComponent, NoxSearchSymbolCriteria)                                             \
    X(CLSID_NoxIniSearchTypeCriterionComponent, NoxSearchTypeCriteria)                                                 \
    X(CLSID_NoxIniSearchOrCriterionComponent, NoxSearchUNIONCriteria)                                                  \
    X(CLSID_NoxIniSearchUserCriterionComponent, NoxSearchUserAttributeCriteria)                                        \
    X(CLSID_NoxIniSearchVisibilityCriterionComponent, NoxSearchVisibilityCriteria)                                     \
    X(CLSID_NoxIniSearchWeightCriterionComponent, NoxSearchWeightCriteria)                                             \
    X(CLSID_NoxIniSearchTopologyCriterionComponent, NoxTypeCriteriaForTopology)                                        \
    X(CLSID_NoxIniSearchQ7ModelCriterionComponent, NoxTypeCriteriaForQ7Model)

// The class object of each component is a class of its own, "ClassObject" followed by the component's name, which the
// object model binds to IClassFactory.
#define NOX_SEARCH_CLASS_OBJECT_(componentId, Component)                                                               \
    class ClassObject##Component final : public NoxSearchClassObject<Component> {                                      \
        NOX_CLASS(ClassObject##Component, NoxBaseUnknown, IClassFactory);                                              \
    };                                                                                                                 \
    NOX_REGISTER_TYPE(ClassObject##Component);                                                                         \
    NOX_BIND(IClassFactory, ClassObject##Component);

NOX_SEARCH_COMPONENTS_(NOX_SEARCH_CLASS_OBJECT_)

namespace {

struct ClassObjectEntry {
    CLSID componentId;
    NoxBaseUnknown_var (*create)();
};

template <class ClassObject>
NoxBaseUnknown_var CreateClassObject() {
    return NoxNew<ClassObject>();
}

#define NOX_SEARCH_CLASS_OBJECT_ENTRY_(componentId, Component)                                                         \
    ClassObjectEntry{componentId, CreateClassObject<ClassObject##Component>},

constexpr std::array kClassObjects{NOX_SEARCH_COMPONENTS_(NOX_SEARCH_CLASS_OBJECT_ENTRY_)};

} // namespace

HRESULT NoxDllGetClassObject(const CLSID& componentId, const IID& interfaceId, void** object) {
    for (const ClassObjectEntry& entry : kClassObjects) {
        if (entry.componentId == componentId) {
            return entry.create()->QueryInterface(interfaceId, object);
        }
    }
    return E_NOTIMPL;
}
