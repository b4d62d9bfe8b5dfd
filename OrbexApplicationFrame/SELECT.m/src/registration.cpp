/*
 * Connects the classes of this module to the object system and sets up its global values. The
 * macros tie interfaces to the classes that implement them and register interface types and
 * commands, while the constants at the end are computed once, during static initialization, from
 * the environment and the main record.
 */
#include "NoxCommandFactory.h"
#include "NoxEnvironment.h"
#include "NoxGliderHandle.h"
#include "NoxI3DCompass.h"
#include "NoxIAlternateSelection.h"
#include "NoxIContextualMenu.h"
#include "NoxIEditMove2D.h"
#include "NoxIFilteredSelection.h"
#include "NoxIUIActiveControler.h"
#include "NoxIWorkshopCustomInterface.h"
#include "NoxPreSnapper.h"
#include "NoxRecord.h"
#include "NoxRegistration.h"
#include "SelectModule.h"
#include "move/HandleManagers.h"
#include "move/MoveAgents.h"
#include "move/Nox3DBoxHandle.h"
#include "select/AreaSelectCommands.h"
#include "select/NoxECmdSelect.h"
#include "select/NoxExtIVisuAliasPElt.h"
#include "select/NoxOtherSelections.h"
#include "select/NoxSelect.h"
#include "select/PickAgents.h"

NOX_BIND(NoxI2DCustomHandle, Nox2DHandleManager);
NOX_BIND(NoxI2DCustomHandleManager, Nox2DMoveAgent);
NOX_BIND(NoxI2DMoveConfiguration, Nox2DMoveAgent);
// The string names the type being extended. NoxI3DGeoVisu is bound three times in this list, each
// time for another type, so the name is what tells the bindings apart.
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, Nox3DBoxHandleVisu, "Nox3DBoxHandle");
NOX_BIND(NoxI3DCustomHandle, Nox3DHandleManager);
NOX_BIND(NoxI3DCustomHandleManager, Nox3DMoveAgent);
NOX_BIND(NoxI3DMoveConfiguration, Nox3DMoveAgent);
NOX_BIND(NoxI3DMoveContext, Nox3DMoveAgent);
NOX_BIND_DATA_EXTENSION(NoxICmdSelect, NoxECmdSelect, "NoxSelectArrowHeader");
NOX_BIND_DATA_EXTENSION(NoxIVisuAlias, NoxExtIVisuAliasPElt, "NoxPathElement");
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, NoxPreSnapperVisu, "NoxPreSnapper");
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, NoxGliderHandleVisu, "NoxGliderHandle");
NOX_BIND_DATA_EXTENSION(NoxIFrmEditorOtherSelection, NoxFrmEditorOtherSelection, "NoxFrmEditor");

NOX_REGISTER_TYPE(NoxI2DCustomHandle);
NOX_REGISTER_TYPE(NoxI2DCustomHandleManager);
NOX_REGISTER_TYPE(NoxI2DMoveConfiguration);
NOX_REGISTER_TYPE(NoxI3DCustomHandle);
NOX_REGISTER_TYPE(NoxI3DCustomHandleManager);
NOX_REGISTER_TYPE(NoxI3DMoveConfiguration);
NOX_REGISTER_TYPE(NoxI3DMoveContext);
NOX_REGISTER_TYPE(NoxIAlternateSelection);
NOX_REGISTER_TYPE(NoxIContextualMenu);
NOX_REGISTER_TYPE(NoxIEditMove2D);
NOX_REGISTER_TYPE(NoxIEditMovePanel);
NOX_REGISTER_TYPE(NoxIFilteredSelection);
NOX_REGISTER_TYPE(NoxIFrmEditorOtherSelection);
NOX_REGISTER_TYPE(NoxIMove);
NOX_REGISTER_TYPE(NoxISelectMove2D);
NOX_REGISTER_TYPE(NoxISelectMove3D);
NOX_REGISTER_TYPE(NoxISelectMoveSelector);
NOX_REGISTER_TYPE(NoxIUIActiveControler);
NOX_REGISTER_TYPE(NoxIWorkshopCustomInterface);

NOX_REGISTER_TYPE(NoxI3DCompass);
NOX_REGISTER_TYPE(NoxI3DCompassPilot);
NOX_REGISTER_TYPE(NoxI3DCompassSnap);
NOX_REGISTER_TYPE(NoxI3DCompassSniff);

// NoxAreaSelect itself is not listed: its constructor is protected and needs a rule and a style.
// Its seven final subclasses supply these and can be made without arguments.
NOX_REGISTER_COMMAND(NoxLassoNotOccludedSelect);
NOX_REGISTER_COMMAND(NoxLassoSelect);
NOX_REGISTER_COMMAND(NoxNoCustomFilterAgent);
NOX_REGISTER_COMMAND(NoxOtherSelections);
NOX_REGISTER_COMMAND(NoxPolygonSelect);
NOX_REGISTER_COMMAND(NoxSelect);
NOX_REGISTER_COMMAND(NoxTrapSelect);
NOX_REGISTER_COMMAND(NoxTrapSelectIntersect);
NOX_REGISTER_COMMAND(NoxTrapSelectNoInside);
NOX_REGISTER_COMMAND(NoxTrapSelectOutside);

namespace {

/// A record that is being captured is stamped with the module's level; one without a stamp counts as current.
bool RegisterRecordLevel() {
    constexpr std::string_view kLevelName = "MyVersionFamilyIdentifier";
    constexpr int kCurrentLevel = 1;

    NoxRecord& record = *NoxRecord::GetMain();
    // The level starts as current, so a session that neither captures nor replays gives true. A
    // replayed record stamped 0 gives 0 >= 1, which is false. Raising kCurrentLevel would make
    // records stamped 1 count as old.
    int level = kCurrentLevel;
    if (record.IsCapture()) {
        record.SetSoftwareRecordLevel(kLevelName, level);
    } else if (record.IsReplay()) {
        record.GetSoftwareRecordLevel(kLevelName, level);
    }
    return level >= kCurrentLevel;
}

} // namespace

namespace nox::select {

NoxTrace compassTrace("MANIPLIN");
NoxTrace manipulatorTrace("MANIPLIN", "Manipulators for 2D/3D Linear transforms");
NoxTrace moveAgentTrace("MANIPLIN");

// Only the presence of the variable counts, so setting it to 0 also turns the option on.
// NoxLassoSelect reads this constant in its constructor, and a change to the environment after
// loading has no effect.
const bool kLassoSkipsCovered = NoxGetEnv("FreeHandNotOccludedSelectionTrap").has_value();
// Evaluated at load time, so the main record must already exist and know whether it captures or
// replays.
const bool kRecordIsCurrent = RegisterRecordLevel();

} // namespace nox::select
