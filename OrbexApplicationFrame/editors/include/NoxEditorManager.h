#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxString.h"

#include <string>
#include <unordered_set>

class NoxIProgressTaskUI;
class NoxPathElement;
struct NoxAtSessionEnd;

/// The editors of the Properties dialog, one manager per session. Editors are made through their factories (code
/// extensions of "NoxEditorManager", found through the first factory token of their class) and kept until the session
/// ends, so that each class is made once in it; the mode starts light again in the next session.
///
/// Light mode makes only the main editors that the objects name through NoxIRootProperties; normal mode makes every
/// class bound to NoxIEditProperties, which is slow and runs as an interruptible progress task. The mode:
///
///     mode  meaning                      IsLightModeActive  SetLightMode  SetNormalMode  UnsetNormalMode
///     0     light, full scan not done    yes                0             1              0
///     1     normal, full scan to do      no                 2             3              0
///     2     light after a normal request yes                2             3              2
///     3     normal, full scan done       no                 2             3              2
///
/// The editor list keeps creation order; with the environment variable "ManikinProp" set, each scan moves the editors
/// of the names that it scans to the front, in scan order. Editors are indexed from 1.
class NOX_API NoxEditorManager : public NoxImplementationAdapter {
    NOX_CLASS(NoxEditorManager, NoxImplementationAdapter);

    /// The manager, brought up to date for the path or, without one, for the current selection: the objects to edit
    /// and their main editors, and in the light modes the editors that these need. A full scan that it runs may fail
    /// or be interrupted; `result` then holds the failure. Take it once per operation: each call walks the objects.
    static NoxEditorManager* GetEditorManager(NoxPathElement* path = nullptr, HRESULT* result = nullptr);

    /// Makes the editors of the names of the current mode. Mode 1 needs a display, which it shows the progress in
    /// and whose interruption it obeys. A scan that fails leaves the editors and the loaded names as they were.
    HRESULT ScanDictionary(NoxIProgressTaskUI* display);

    /// Null outside 1 .. GetEditorNbr.
    NoxBaseUnknown_var GetEditor(int index) const;
    int GetEditorNbr() const { return _editors.Size(); }
    void AddEditor(const NoxBaseUnknown_var& editor) { _editors.Append(editor); }

    NoxListValNoxString GetMainEditors() const { return _mainEditors; }

    /// The objects to edit, each path cut at its deepest element that has properties (NoxIProperty).
    NoxListValNoxBaseUnknown_var GetSelectedObjects();

    /// The editor (an index into the editor list) whose page the Properties dialog showed last.
    int GetCurrentIndiceOfEditor() const { return _currentEditor; }
    void SetCurrentIndiceOfEditor(int index) { _currentEditor = index; }

    static int GetMode() { return _Mode; }
    static bool IsLightModeActive();
    static void SetLightMode();
    static void SetNormalMode();
    static void UnsetNormalMode();

private:
    NoxEditorManager() = default;

    HRESULT UpdateManager(NoxPathElement* path);
    /// False when an object names no main editor.
    bool GatherMainEditors();
    HRESULT RunFullScan();
    NoxListValNoxString NamesToScan() const;
    bool IsLoaded(const NoxString& name) const { return _loadedSet.contains(name.Str()); }
    static int DestroyManager(int);

    static int _Mode;
    static NoxHandle<NoxEditorManager> _EditorManager;
    static const NoxAtSessionEnd _ForgetSession;

    int _currentEditor = 0;
    NoxListValNoxBaseUnknown_var _selectedObjects;
    NoxListValNoxBaseUnknown_var _editors;
    NoxListValNoxString _loadedNames;
    std::unordered_set<std::string> _loadedSet;
    NoxListValNoxString _mainEditors;
};
