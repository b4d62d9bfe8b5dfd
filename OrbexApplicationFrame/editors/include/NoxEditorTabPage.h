#pragma once

#include "NoxDlgContainers.h"
#include "NoxWeak.h"

class NoxEditorPage;

/// A tab of the Properties or Options dialog: a tab page that holds one NoxEditorPage, named "Cont" and the tab's
/// own name, attached to its four sides. The page dies with the tab page.
class NOX_API NoxEditorTabPage : public NoxDlgTabPage {
    NOX_CLASS(NoxEditorTabPage, NoxDlgTabPage);

    /// `parent` is the dialog's tab container.
    NoxEditorTabPage(NoxDialog* parent, const NoxString& name);

    /// Null once the page has been destroyed.
    NoxEditorPage* GetPage() const;

    /// Sizes the page for an editor's size code, 1 small and any other large, unless the last Properties dialog saved
    /// a whole rectangle ("SettingsDialog"), whose size it takes. The page is always placed at 1, 1.
    void SetPageSize(int sizeCode);

    /// In the order of the rectangle setter: position, position, height, width.
    void SetPageRectangle(int x, int y, int height, int width);

private:
    NoxWeak<NoxEditorPage> _page;
};
