/*
 * Registers the frames and the undo data of the tab as types, and its editor as a property page
 * together with the factory interface and factory class that go with it; it holds no other code.
 */
#include "NoxColorAndDashedAndWeightFrame.h"
#include "NoxGraphicPropertiesEditor.h"
#include "NoxGraphicPropertiesFrame.h"
#include "NoxGraphicPropertiesUndoData.h"
#include "NoxPropertyPageRegistration.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxGPFrame);
NOX_REGISTER_TYPE(NoxShowAndPickAndInheritanceFrame);
NOX_REGISTER_TYPE(NoxColorAndDashedAndWeightFrame);
NOX_REGISTER_TYPE(NoxColorAndSymbolFrame);
NOX_REGISTER_TYPE(NoxColorAndTransparencyFrame);
NOX_REGISTER_TYPE(NoxGraphicPropertiesFrame);
NOX_REGISTER_TYPE(NoxGraphicPropertiesAsmFrame);
NOX_REGISTER_TYPE(NoxGraphicPropertiesGlobalFrame);
NOX_REGISTER_TYPE(NoxGraphicPropertiesUndoData);
NOX_REGISTER_PROPERTY_PAGE(NoxGraphicPropertiesEditor, NoxIGraphicPropertiesEditorFactory,
                           NoxGraphicPropertiesEditorFactory);
