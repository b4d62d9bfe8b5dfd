#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSO;

/// Tells observers that a run of changes to graphic properties begins and ends, so that they can act once for all.
class NOX_API NoxGraphicPropertiesTransactionManager {
public:
    /// Transactions nest, and only the outermost is published.
    static constexpr std::string_view BEGIN_TRANSACTION = "NoxGraphicPropertiesTransactionManagerBEGIN_TRANSACTIONEvt";
    static constexpr std::string_view END_TRANSACTION = "NoxGraphicPropertiesTransactionManagerEND_TRANSACTIONEvt";

    /// Around one action of the hide/show command. The publisher of the first is the set that it acts on.
    static constexpr std::string_view BEGIN_SHOW_CMD = "NoxGraphicPropertiesTransactionManagerBEGIN_SHOW_CMDEvt";
    static constexpr std::string_view END_SHOW_CMD = "NoxGraphicPropertiesTransactionManagerEND_SHOW_CMDEvt";

    /// What to subscribe on.
    static NoxBaseUnknown* GetPublisher();

    /// An end without a beginning is ignored.
    static void DispatchBeginTransaction();
    static void DispatchEndTransaction();
    static bool IsInTransaction();

    static void DispatchBeginShowCmd(NoxSO* objects);
    static void DispatchEndShowCmd();
};

/// A transaction that lasts for a scope.
class NoxGraphicPropertiesTransaction {
public:
    NoxGraphicPropertiesTransaction() { NoxGraphicPropertiesTransactionManager::DispatchBeginTransaction(); }
    NoxGraphicPropertiesTransaction(const NoxGraphicPropertiesTransaction&) = delete;
    NoxGraphicPropertiesTransaction& operator=(const NoxGraphicPropertiesTransaction&) = delete;
    ~NoxGraphicPropertiesTransaction() { NoxGraphicPropertiesTransactionManager::DispatchEndTransaction(); }
};
