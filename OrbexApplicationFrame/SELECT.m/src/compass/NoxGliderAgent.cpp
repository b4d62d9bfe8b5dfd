#include "NoxGliderAgent.h"

#include "NoxFrmEditor.h"
#include "NoxSelectMoveAgent.h"

NoxGliderAgent::NoxGliderAgent(NoxCommand* father) : NoxCommand(father, "GliderAgent") {}

NoxGliderAgent::~NoxGliderAgent() = default;

NoxFrmEditor* NoxGliderAgent::GetEditor() const {
    return _editor.get();
}

void NoxGliderAgent::SetEditor(NoxFrmEditor* editor) {
    _editor = editor;
}

HRESULT NoxGliderAgent::GetEventPublisher(NoxBaseUnknown** publisher) {
    *publisher = this;
    return S_OK;
}

HRESULT NoxGliderAgent::GetManipulatedElementCount(int* count) {
    if (!_selectMoveAgent) {
        return E_FAIL;
    }
    *count = _selectMoveAgent->GetManipulatedElementCount();
    return S_OK;
}

HRESULT NoxGliderAgent::GetShiftStateForBoxOrCompass(bool* down) {
    const HRESULT result = GetShiftModifierState(down);
    if (result == S_OK && _boxShift) {
        *down = true;
    }
    return result;
}
