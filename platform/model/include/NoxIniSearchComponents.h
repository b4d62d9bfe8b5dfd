#pragma once

#include "NoxGuid.h"

// The identifiers by which other libraries ask the search library for its components through NoxDllGetClassObject.

inline constexpr CLSID CLSID_NoxIniSearchServicesComponent = CLSID::FromName("CLSID_NoxIniSearchServicesComponent");
inline constexpr CLSID CLSID_NoxIniSearchEngineComponent = CLSID::FromName("CLSID_NoxIniSearchEngineComponent");
inline constexpr CLSID CLSID_NoxIniSearchBooleanCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchBooleanCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchColorCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchColorCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchContextComponent = CLSID::FromName("CLSID_NoxIniSearchContextComponent");
inline constexpr CLSID CLSID_NoxIniSearchDashedCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchDashedCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchDimensionCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchDimensionCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchListingCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchListingCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchGraphNameCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchGraphNameCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchIntegerCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchIntegerCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchAndCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchAndCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchLayerCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchLayerCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchNameCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchNameCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchRealCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchRealCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchSelectionSetCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchSelectionSetCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchExceptCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchExceptCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchStringCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchStringCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchSVisibilityCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchSVisibilityCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchSymbolCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchSymbolCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchTypeCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchTypeCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchOrCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchOrCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchUserCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchUserCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchVisibilityCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchVisibilityCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchWeightCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchWeightCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchTopologyCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchTopologyCriterionComponent");
inline constexpr CLSID CLSID_NoxIniSearchQ7ModelCriterionComponent =
    CLSID::FromName("CLSID_NoxIniSearchQ7ModelCriterionComponent");
