#pragma once

#include "NoxBaseUnknown.h"
#include "NoxSettingRepository.h"

#include <new>
#include <string_view>

// The lighter kind of controller: a component that holds nothing, whose extensions work on a repository, and that an
// exported function hands out.

NOX_DECLARE_INTERFACE(NoxIIniSettingManagment);

/// NoxSettingRepository says what each operation means.
class NOX_API NoxIIniSettingManagment : public virtual IUnknown {
    NOX_INTERFACE(NoxIIniSettingManagment, IUnknown);

    virtual HRESULT Commit() = 0;
    virtual HRESULT ResetToAdminValues() = 0;
    virtual HRESULT Rollback() = 0;
    virtual HRESULT SaveRepository() = 0;
};

class NOX_API NoxEIniSettingManagment : public virtual NoxBaseUnknown, public NoxIIniSettingManagment {
    NOX_CLASS(NoxEIniSettingManagment, NoxBaseUnknown, NoxIIniSettingManagment);

    explicit NoxEIniSettingManagment(std::string_view repositoryName) {
        if (const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(repositoryName)) {
            _repository = *repository;
        }
    }

    HRESULT Commit() override { return _repository.Commit(); }
    HRESULT ResetToAdminValues() override { return _repository.ResetToAdminValues(); }
    HRESULT Rollback() override { return _repository.Rollback(); }
    HRESULT SaveRepository() override { return _repository.SaveRepository(); }

private:
    NoxSettingRepository _repository;
};

/// As a static object, keeps the one controller of a class until its library is unloaded.
class NoxIniCleanerSettingCtrl {
public:
    NoxBaseUnknown* GetController() const { return _controller.get(); }
    void SetController(NoxBaseUnknown* controller) { _controller = controller; }

    /// Queries the controller, which is made at first need. E_FAIL without an output or without memory.
    template <class Controller>
    HRESULT QueryController(const IID& id, void** result) {
        if (!result) {
            return E_FAIL;
        }
        try {
            if (!GetController()) {
                SetController(NoxNew<Controller>().get());
            }
            return GetController()->QueryInterface(id, result);
        } catch (const std::bad_alloc&) {
            return E_FAIL;
        }
    }

private:
    NoxBaseUnknown_var _controller;
};
