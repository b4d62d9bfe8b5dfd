#pragma once

#include "NoxFrmNavigGraphicWindow.h"

/// The window of a 2D document: its tree, and its geometry in a NoxNavigation2DViewer.
class NOX_API NoxFrmGraphAnd2DWindow : public NoxFrmNavigGraphicWindow {
public:
    NoxFrmGraphAnd2DWindow(const NoxString& name, NoxBaseUnknown_var root, NoxFrmEditor* editor, const char* classId,
                           bool duplicate, int depth, bool extensionMode);

    /// Whether a copy of a 2D window is being built.
    static bool IsDuplicating();

    /// The copy starts with the same view.
    NoxFrmWindow* DuplicateWindow() override;
    void DeleteWindow() override;
    NoxViewer* GetGraphicViewer() const override;

private:
    NoxString _classId;
    bool _duplicate;
    int _depth;
    bool _extensionMode;
    NoxWeak<NoxViewer> _graphicViewer;
};
