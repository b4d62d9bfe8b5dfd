#include "NoxRegistration.h"
#include "show/NoxHideShowFrmEditor.h"
#include "show/NoxHideShowViewer.h"

NOX_BIND_DATA_EXTENSION(NoxIHideShow, NoxHideShowFrmEditor, "NoxFrmEditor");
NOX_BIND_DATA_EXTENSION(NoxIHideShow, NoxHideShowViewer, "NoxViewer");
