#pragma once

#include "NoxString.h"
#include "NoxUnicodeString.h"

/// What the power input shares with the rest of search: its texts and its way of telling the user of a mistake.
class NOX_API NoxKeyboardAnalyser {
public:
    /// A text of the catalog "KeyboardInput".
    static NoxUnicodeString use_catalog(const NoxString& key, const NoxString& defaultText);

    /// Shows `text` in a message box over the main window. Without a frame it shows nothing.
    static void NotifyError(const NoxUnicodeString& text);
};
