#pragma once

#include "NoxAutomation.h"

NOX_DECLARE_INTERFACE(OrbexSettingController);

/// A setting controller as scripts see it. Every call is journaled.
///
/// The derived interfaces have four operations for a property P: get_P, put_P, GetPInfo (where the value comes from,
/// its lock, and whether a reset would change it) and SetPLock.
class NOX_API OrbexSettingController : public virtual OrbexBase {
    NOX_INTERFACE(OrbexSettingController, OrbexBase);

    virtual HRESULT Commit() = 0;
    virtual HRESULT Rollback() = 0;
    virtual HRESULT ResetToAdminValues() = 0;
    /// Takes the names of properties, and skips those that it does not know.
    virtual HRESULT ResetToAdminValuesByName(const NoxSafeArrayVariant& names) = 0;
    virtual HRESULT SaveRepository() = 0;
};
