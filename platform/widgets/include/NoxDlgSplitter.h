#pragma once

#include "NoxDialog.h"

#include <optional>
#include <string_view>
#include <vector>

/// Shares its rectangle between two panes, side by side; a single pane gets all of it. They are placed whenever it is
/// resized or its sash is set. Its value is the sash.
class NOX_API NoxDlgSplitter : public NoxDialog {
    NOX_CLASS(NoxDlgSplitter, NoxDialog);
    using NoxDialog::NoxDialog;

    /// From the left: the children that are shown and are no windows.
    std::vector<NoxDialog*> GetPanes() const;

    /// The first pane's share of the width. It is brought within 0 to 1.
    double GetSashPosition() const { return _sash; }
    void SetSashPosition(double fraction);

    std::string_view GetKind() const override { return "splitter"; }
    std::optional<NoxUnicodeString> GetValueText() const override;

protected:
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;
    void OnResize() override;

private:
    double _sash = 0.3;
};
