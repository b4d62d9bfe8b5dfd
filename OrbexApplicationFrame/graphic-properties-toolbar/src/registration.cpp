/*
 * Registers the toolbar's combos, painters, header representations and commands with the
 * framework; there is no other logic here. A class added to the toolbar needs its own entry, in
 * the form that suits how it is used.
 */
#include "NoxCmdMigrateGraphicProperties.h"
#include "NoxCmdVPPainter.h"
#include "NoxColorChooserCursor.h"
#include "NoxComboOpacity.h"
#include "NoxComboRenderingStyle.h"
#include "NoxComboRepToolbar.h"
#include "NoxCommandFactory.h"
#include "NoxGPToolbarUndoRequest.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxIVPToolbarPainter.h"
#include "NoxRegistration.h"
#include "NoxVisAdvComboColor.h"

NOX_REGISTER_TYPE(NoxPropertyComboFrame);
NOX_REGISTER_TYPE(NoxComboColor);
NOX_REGISTER_TYPE(NoxComboDashed);
NOX_REGISTER_TYPE(NoxComboWeight);
NOX_REGISTER_TYPE(NoxComboSymbol);
NOX_REGISTER_TYPE(NoxComboOpacity);
NOX_REGISTER_TYPE(NoxComboRenderingStyle);
NOX_REGISTER_TYPE(NoxVisAdvComboColor);
NOX_REGISTER_TYPE(NoxColorChooserCursor);
// This class is registered both as a type, just above, and as a command. The commands at the end
// of the list have only the command entry.
NOX_REGISTER_COMMAND(NoxColorChooserCursor);
NOX_REGISTER_TYPE(NoxIVPToolbarPainter);
NOX_REGISTER_TYPE(NoxExtIVPToolbarPainter);
NOX_REGISTER_TYPE(NoxGraphicPropertyRep);
NOX_REGISTER_TYPE(NoxComboColorRepToolbar);
NOX_REGISTER_TYPE(NoxComboDashedRepToolbar);
NOX_REGISTER_TYPE(NoxComboOpacityRepToolbar);
NOX_REGISTER_TYPE(NoxComboWeightRepToolbar);
NOX_REGISTER_TYPE(NoxComboSymbolRepToolbar);
NOX_REGISTER_TYPE(NoxComboRenderingRepToolbar);
NOX_REGISTER_TYPE(NoxComboLayerRepToolbar);
NOX_REGISTER_TYPE(NoxGPToolbarUndoRequest);
NOX_REGISTER_TYPE(NoxGraphicPropertiesToolbarManager);
// The third argument is plain text, so the compiler does not notice a misspelt name.
NOX_BIND_DATA_EXTENSION(NoxIHeaderGraphicProperties, NoxGraphicPropertiesHeader, "NoxHeaderGraphicProperties");
NOX_REGISTER_COMMAND(NoxCmdVPPainter);
NOX_REGISTER_COMMAND(NoxCmdMigrateGraphicProperties);
NOX_REGISTER_COMMAND(NoxCmdDefaultVPActivation);
