/*
 * Makes the interfaces and tree commands known to the framework, and creates the trace channel as
 * the library is loaded.
 */
#include "NoxCommandFactory.h"
#include "NoxIPrintMethods.h"
#include "NoxNavigateInterfaces.h"
#include "NoxRegistration.h"
#include "NoxTraceViewer.h"
#include "tree-commands/NoxApfSpecificationsLevelCmd.h"
#include "tree-commands/NoxCenterGraphCmd.h"

NOX_REGISTER_TYPE(NoxIPrintMethods);
NOX_REGISTER_TYPE(NoxINavigateObjectFromViewer);
NOX_REGISTER_TYPE(NoxINavigateObjectModify);
NOX_REGISTER_TYPE(NoxINavigateObjectToGraph);

NOX_REGISTER_COMMAND(NoxApfSpecificationsLevelCmd);
NOX_REGISTER_COMMAND(NoxApfSpecificationsLevelOnNodeCmd);
NOX_REGISTER_COMMAND(NoxCenterGraphCmd);

// The constant is never read; it exists so that its initialiser runs the call.
[[maybe_unused]] static const int traceViewerResult = InitTraceViewer();
