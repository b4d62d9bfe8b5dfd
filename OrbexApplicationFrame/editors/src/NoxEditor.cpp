/*
 * Gives an editor's default answers: repaint on commit, and accept nothing from a selection.
 */
#include "NoxEditor.h"

HRESULT NoxEditor::OKToRepaintOnCommit(int& repaint) {
    repaint = 1;
    return S_OK;
}

void NoxEditor::ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                                     const NoxListValNoxBaseUnknown_var* /*selected*/) {
    accepted.RemoveAll();
}
