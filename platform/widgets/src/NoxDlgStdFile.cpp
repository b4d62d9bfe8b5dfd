#include "NoxDlgStdFile.h"

NoxDlgStdFile::NoxDlgStdFile(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgDialog(parent, name, style) {
    OfferButtons({Button::OK, Button::Cancel});
}

NoxGestureResult NoxDlgStdFile::OnEnter(const NoxUnicodeString& value) {
    _directory = value;
    return NoxGestureResult::Done();
}
