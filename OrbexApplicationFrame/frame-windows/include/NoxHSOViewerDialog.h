#pragma once

#include "NoxDlgDialog.h"
#include "NoxHandle.h"
#include "NoxWeak.h"

#include <vector>

class NoxFrmEditor;
class NoxFrmWindow;
class NoxHSO;
class NoxRep;
class NoxViewer;

/// Shows apart, as they were at its opening, the objects that the current editor highlights, with the camera, the
/// background and the look of the current window. It is not refreshed, and it destroys itself when it is closed; it
/// goes at once when there is nothing to show.
class NOX_API NoxHSOViewerDialog : public NoxDlgDialog {
    NOX_CLASS(NoxHSOViewerDialog, NoxDlgDialog);

    ~NoxHSOViewerDialog() override;

protected:
    explicit NoxHSOViewerDialog(const NoxString& name);

    /// The derived constructor calls it.
    void Open();

    /// A viewer of the dialog, with the size given and the camera of the source.
    virtual NoxViewer* MakeViewer(NoxViewer& source, int width, int height) = 0;
    /// New representations of the set, which the dialog then owns.
    virtual std::vector<NoxHandle<NoxRep>> MakeReps(const NoxHSO& set) const = 0;

    void OnWindowClose() override { RequestDelayedDestruction(); }

private:
    void CopyLook(NoxViewer& source);
    void SetTitleFromCatalog();
    void Fill();
    void DestroyReps();

    NoxWeak<NoxFrmWindow> _window;
    NoxWeak<NoxFrmEditor> _editor;
    NoxViewer* _viewer = nullptr; ///< A child.
    std::vector<NoxHandle<NoxRep>> _reps;
};

/// For a window whose viewer is a 3D one.
class NOX_API NoxHSO3DViewerDialog final : public NoxHSOViewerDialog {
    NOX_CLASS(NoxHSO3DViewerDialog, NoxHSOViewerDialog);

    explicit NoxHSO3DViewerDialog(const NoxString& name);

protected:
    NoxViewer* MakeViewer(NoxViewer& source, int width, int height) override;
    std::vector<NoxHandle<NoxRep>> MakeReps(const NoxHSO& set) const override;
};

/// For a window whose viewer is a 2D one.
class NOX_API NoxHSO2DViewerDialog final : public NoxHSOViewerDialog {
    NOX_CLASS(NoxHSO2DViewerDialog, NoxHSOViewerDialog);

    explicit NoxHSO2DViewerDialog(const NoxString& name);

protected:
    NoxViewer* MakeViewer(NoxViewer& source, int width, int height) override;
    std::vector<NoxHandle<NoxRep>> MakeReps(const NoxHSO& set) const override;
};
