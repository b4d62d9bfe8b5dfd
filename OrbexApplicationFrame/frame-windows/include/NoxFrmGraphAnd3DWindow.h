#pragma once

#include "NoxFrmNavigGraphicWindow.h"

/// The window of a 3D document: its tree, and its geometry in a NoxNavigation3DViewer.
class NOX_API NoxFrmGraphAnd3DWindow : public NoxFrmNavigGraphicWindow {
public:
    /// `second` is only handed on to copies.
    NoxFrmGraphAnd3DWindow(const NoxString& name, NoxBaseUnknown_var root, NoxFrmEditor* editor, bool duplicate,
                           int second, int depth);

    /// Whether a copy of a 3D window is being built.
    static bool IsDuplicating();

    /// The copy starts with the same camera and clipping planes.
    NoxFrmWindow* DuplicateWindow() override;
    void DeleteWindow() override;
    NoxViewer* GetGraphicViewer() const override;

protected:
    void InitDuplicatedWindow(NoxFrmWindow* copy) override;

private:
    bool _duplicate;
    int _second;
    int _depth;
    NoxWeak<NoxViewer> _graphicViewer;
};
