/*
 * Registers the navigator's types and binds NoxNodeExtension to "NoxGRNode" for both
 * NoxINavigElement and NoxINavigModify.
 */
#include "NoxGRNode.h"
#include "NoxINavigContainer.h"
#include "NoxNodeExtension.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxIGraphNode);
NOX_REGISTER_TYPE(NoxImplNode);
NOX_REGISTER_TYPE(NoxImplViewer);
NOX_REGISTER_TYPE(NoxINavigContainer);
NOX_REGISTER_TYPE(NoxINavigNodeCtrl);

NOX_BIND_DATA_EXTENSION(NoxINavigElement, NoxNodeExtension, "NoxGRNode");
NOX_BIND_DATA_EXTENSION(NoxINavigModify, NoxNodeExtension, "NoxGRNode");
