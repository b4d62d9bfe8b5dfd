#pragma once

#include "NoxApi.h"
#include "NoxResult.h"
#include "NoxUnicodeString.h"

class NoxDocument;

/// Makes the filter of that name, with those contents, the document's current filter. The filter is made or changed
/// in the settings' lists: from the first call of this or NoxGetCurrentFilter on, every filter that a definition
/// makes or makes current is kept in the settings, until the session ends. Contents of a filter "*" or "$" stay as they
/// are. With `removePrevious`, the filter current before is removed, unless it is the one applied. S_OK for a null
/// document.
NOX_API HRESULT NoxApplyFilter(NoxUnicodeString name, NoxUnicodeString contents, NoxDocument* document,
                               unsigned char removePrevious);
/// The name and stored contents of the document's current filter: "All visible" and "*" for none.
NOX_API HRESULT NoxGetCurrentFilter(NoxDocument* document, NoxUnicodeString& name, NoxUnicodeString& contents);
/// Stores "ApplyFilterMode": 0 filters and layers apply to the current editor's document, 1 to that of its UI-active
/// object. E_INVALIDARG for any other mode; E_FAIL when the mode was never stored.
NOX_API HRESULT NoxApfSetApplyFilterMode(int mode);

/// True once NoxApplyFilter or NoxGetCurrentFilter has been called in this session: then the filters of every
/// document are those of the settings.
NOX_API bool NoxApfIsSettingsOnly();

/// The document that the filter and layer commands work on: the current editor's in global mode, else that of its
/// UI-active object. Null without a current editor.
NOX_API NoxDocument* NoxGetFiltersTargetDocument();

/// Set by other libraries while a file is opened; 1 means that one is.
class NOX_API NoxFileOpenProgress {
public:
    static unsigned char IsFileOpenInProgress() { return _inProgress; }
    static void SetFileOpenProgress(unsigned char inProgress) { _inProgress = inProgress; }

private:
    static unsigned char _inProgress;
};
