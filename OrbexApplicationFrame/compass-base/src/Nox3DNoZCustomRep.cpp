/*
 * Shades with the all-element Z mode switched off and then restored, unless _keepsZ is set and the
 * state word is 0.
 */
#include "Nox3DNoZCustomRep.h"

#include "NoxRender.h"

void Nox3DNoZCustomRep::DrawShading(NoxRender& render) {
    if (_keepsZ && render.GetStateWord() == 0) {
        Nox3DCustomRep::DrawShading(render);
        return;
    }
    const bool depthTest = render.GetAllElementInZMode();
    render.SetAllElementInZMode(false);
    Nox3DCustomRep::DrawShading(render);
    render.SetAllElementInZMode(depthTest);
}
