#pragma once

#include "NoxDlgDialog.h"

/// The standard box that chooses a directory. It offers OK and Cancel, which only notify, like those of any dialog;
/// the user enters the directory, and the receiver of OK reads it.
class NOX_API NoxDlgStdFile : public NoxDlgDialog {
    NOX_CLASS(NoxDlgStdFile, NoxDlgDialog);

    NoxDlgStdFile(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);

    const NoxUnicodeString& GetDirectory() const { return _directory; }
    /// The directory that the box shows when it opens.
    void SetDirectory(NoxUnicodeString directory) { _directory = std::move(directory); }

    std::string_view GetKind() const override { return "file-box"; }
    std::optional<NoxUnicodeString> GetValueText() const override { return _directory; }

protected:
    /// Chooses that directory; nothing is sent until OK.
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

private:
    NoxUnicodeString _directory;
};
