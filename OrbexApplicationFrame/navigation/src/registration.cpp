#include "NoxIPrintMethods.h"
#include "NoxNavigateInterfaces.h"
#include "NoxRegistration.h"
#include "NoxTraceViewer.h"

NOX_REGISTER_TYPE(NoxIPrintMethods);
NOX_REGISTER_TYPE(NoxINavigateObjectFromViewer);
NOX_REGISTER_TYPE(NoxINavigateObjectModify);
NOX_REGISTER_TYPE(NoxINavigateObjectToGraph);

[[maybe_unused]] static const int traceViewerResult = InitTraceViewer();
