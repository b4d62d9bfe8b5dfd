#pragma once

#include "NoxDlgContainers.h"

#include <vector>

class Nox2DViewer;
class NoxDlgCheckButton;
class NoxDlgRadioButton;

/// A frame for other libraries' options pages: the structure of the tree, its overview and its background colour.
class NOX_API NoxFrmNavigOptions : public NoxDlgFrame {
public:
    NoxFrmNavigOptions(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);

    /// Shows the present settings.
    void Update();
    void SaveSettings();
    /// Saves, and has the current window read its settings again.
    void Apply();

    NoxString GetResourceFilename(int level) const override;

private:
    struct StructureRadio {
        NoxDlgRadioButton* button;
        int structure;
    };

    void SaveStructure();
    void SetColorChooserCB();

    std::vector<StructureRadio> _structures;
    NoxDlgCheckButton* _overview = nullptr; ///< Only above user-interface class 1.
    Nox2DViewer* _colorViewer = nullptr;
};
