#include "NoxLayer.h"
#include "NoxLayersFilter.h"
#include "NoxRegistration.h"
#include "show/NoxHideShowFrmEditor.h"
#include "show/NoxHideShowViewer.h"

NOX_REGISTER_TYPE(NoxLayer);
NOX_REGISTER_TYPE(NoxLayersFilter);
NOX_REGISTER_TYPE(NoxCurrentLayerNotification);
NOX_REGISTER_TYPE(NoxApplyLayerNotification);
NOX_REGISTER_TYPE(NoxCurrentFilterNotification);

NOX_BIND_DATA_EXTENSION(NoxIHideShow, NoxHideShowFrmEditor, "NoxFrmEditor");
NOX_BIND_DATA_EXTENSION(NoxIHideShow, NoxHideShowViewer, "NoxViewer");
