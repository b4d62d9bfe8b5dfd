#pragma once

#include "NoxPropertyCombo.h"

/// Shows a rendering style (1 transparent, 2 edge, 4 mesh, 6 mesh and edge, 0 none), after an optional automatic
/// line. It changes no object: it tells its father what the user chose.
class NOX_API NoxComboRenderingStyle : public NoxPropertyComboFrame {
    NOX_CLASS(NoxComboRenderingStyle, NoxPropertyComboFrame);

    /// `automatic` 1 puts the automatic line first.
    NoxComboRenderingStyle(NoxDialog* parent, const NoxString& name, int initialStyle, unsigned automatic);

    /// 1 with the style last shown or chosen; 0 with style 0 once the user has chosen the automatic line.
    unsigned GetSelected(int& style) const;

    /// The chosen flags are left alone.
    void SetSelect(int style);
    void SetSelectAuto();

private:
    void Selected();
    /// 1 when the short help was set from the catalog.
    int ComputeShortHelp();
    int GetFirstStyleLine() const { return _flags.firstStyleLine; }

    int _style = 0;
    struct Flags {
        unsigned hasAutomatic : 1;
        unsigned automaticLine : 4;
        unsigned firstStyleLine : 4;
        unsigned automaticChosen : 1;
        unsigned styleChosen : 1;
    } _flags{};
};
