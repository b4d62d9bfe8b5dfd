#include "NoxCommandFactory.h"
#include "NoxEditor.h"
#include "NoxEditorManager.h"
#include "NoxEditorManager2.h"
#include "NoxIEditProperties.h"
#include "NoxIRootProperties.h"
#include "NoxIUserSettings.h"
#include "NoxLoadTabPagesCmd.h"
#include "NoxMigrOptionsDialog.h"
#include "NoxPropertyDialog.h"
#include "NoxRegistration.h"
#include "NoxSTNodeNavigModifyImpl.h"
#include "NoxSaveOptionsDialog.h"
#include "NoxSettingsTree.h"
#include "NoxTabPageChangeNotification.h"
#include "NoxUserSettingsDialog.h"
#include "NoxUserSettingsManager.h"
#include "OpenProperty.h"
#include "OpenSettings2.h"

NOX_REGISTER_TYPE(NoxEditor);
NOX_REGISTER_TYPE(NoxIEditProperties);
NOX_REGISTER_TYPE(NoxIRootProperties);
NOX_REGISTER_TYPE(NoxIUserSettings);
NOX_REGISTER_TYPE(NoxEditorManager);
NOX_REGISTER_TYPE(NoxEditorManager2);
NOX_REGISTER_TYPE(NoxUserSettingsManager);
NOX_BIND(NoxIProgressTask, NoxLoadTabPagesCmd);
NOX_BIND_DATA_EXTENSION(NoxINavigElement, NoxSTNodeNavigModifyImpl, "NoxSettingsTreeNode_node");
NOX_BIND_DATA_EXTENSION(NoxINavigModify, NoxSTNodeNavigModifyImpl, "NoxSettingsTreeNode_node");
NOX_BIND(NoxINavigateObject, NoxSettingsTreeNode);
NOX_REGISTER_TYPE(NoxTabPageChangeNotification);
NOX_REGISTER_TYPE(NoxUserSettingsDialog);
NOX_REGISTER_TYPE(NoxPropertyDialog);
NOX_REGISTER_TYPE(NoxMigrOptionsDialog);
NOX_REGISTER_TYPE(NoxSaveOptionsDialog);

NOX_REGISTER_TYPE(NoxPropertyDialogPropModifiedEvt);
NOX_REGISTER_TYPE(OpenPropertyNotifyIsEmittedEvt);
NOX_REGISTER_TYPE(OpenPropertyOKPropertiesEvt);
NOX_REGISTER_COMMAND(OpenProperty);
NOX_REGISTER_COMMAND(OpenSettings2);
