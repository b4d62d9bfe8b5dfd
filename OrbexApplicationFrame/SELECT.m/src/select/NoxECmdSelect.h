/*
 * Creates the Select command for an editor and keeps only a weak reference to it, so GetSelect
 * fails before CreateSelect and again once the command has died.
 */
#pragma once

#include "NoxSelect.h"
#include "NoxSelectArrowHeader.h"
#include "NoxWeak.h"

/// Gives the frame's select-arrow header its command.
class NoxECmdSelect final : public NoxICmdSelect {
    NOX_CLASS(NoxECmdSelect, NoxBaseUnknown, NoxICmdSelect);

    HRESULT CreateSelect(NoxFrmEditor* editor, const NoxString* argument) override {
        _select = new NoxSelect(editor, argument);
        return S_OK;
    }

    HRESULT GetSelect(NoxHandle<NoxCommand>& command) override {
        if (!_select) {
            return E_FAIL;
        }
        command = _select.lock();
        return S_OK;
    }

private:
    NoxWeak<NoxSelect> _select;
};
