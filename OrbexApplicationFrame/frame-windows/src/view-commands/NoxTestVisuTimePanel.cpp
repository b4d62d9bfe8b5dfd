/*
 * Gives the rotation panel that it derives from its own title and resource file, and leaves all
 * other behaviour to that base.
 */
#include "NoxTestVisuTimePanel.h"

NoxTestVisuTimePanel::NoxTestVisuTimePanel(NoxDialog* parent, Nox3DViewer& viewer, const NoxString& name,
                                           NoxDlgStyle style)
    : NoxRotateVisuPanel(parent, viewer, name, style) {
    SetTitle("TestVisuPerfoDraw");
}

NoxString NoxTestVisuTimePanel::GetResourceFilename(int level) const {
    return level == 0 ? "NoxTestVisuTimePanel" : NoxRotateVisuPanel::GetResourceFilename(level - 1);
}
