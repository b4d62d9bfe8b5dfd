#pragma once

#include "NoxDlgDialog.h"

class NoxViewer;

/// A small dialog that shows the whole scene of a 3D viewer, at a third of that viewer's size. It opens at once.
class NOX_API NoxOverview3DWindow : public NoxDlgDialog {
public:
    NoxOverview3DWindow(NoxDialog* parent, NoxViewer* viewer, const NoxString& name);

    /// Published on the layout, with the dialog as publisher, only when the user closes it.
    static const char* OVERVIEW3DWINDOW_DELETED();

    NoxString GetResourceFilename(int level) const override;

private:
    void CloseCB();
};
