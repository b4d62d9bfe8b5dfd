/*
 * Keeps one list of property editors for the session and extends it on request, either with the
 * classes that the selected objects name (light scan) or with every class bound to the interface
 * (full scan). Each GetEditorManager call runs UpdateManager, which chooses the scan from the
 * static mode. Both scans end in ScanDictionary, the full one by way of a progress task. Instance
 * and mode are static and are dropped together at exit or at session end.
 */
#include "NoxEditorManager.h"

#include "EditorCreation.h"
#include "NoxCSO.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxIEditProperties.h"
#include "NoxIProperty.h"
#include "NoxIRootProperties.h"
#include "NoxLoadTabPagesCmd.h"
#include "NoxMetaClass.h"
#include "NoxPathElement.h"
#include "NoxResult.h"

#include <vector>

int NoxEditorManager::_Mode = 0;
NoxHandle<NoxEditorManager> NoxEditorManager::_EditorManager;

namespace {

// Entering normal mode from kLight asks for a full scan. From kLightAfterNormal it goes straight
// to kFullScanDone, without scanning again.
enum Mode : int { kLight = 0, kFullScanToDo = 1, kLightAfterNormal = 2, kFullScanDone = 3 };

/// Set, each scan also revisits the loaded classes and brings their editors to the front.
constexpr std::string_view kReorderVariable = "ManikinProp";
/// The manager goes after the editors' own exit calls.
constexpr int kExitPriority = 3;

bool ReorderEachScan() {
    return NoxGetEnv(kReorderVariable).has_value();
}

NoxPathElement* AsPath(const NoxBaseUnknown_var& object) {
    return object && object->IsAKindOf(NoxPathElement::ClassName()) ? NoxCast<NoxPathElement>(object.get()) : nullptr;
}

/// The path alone, or the paths of the current selection in selection order.
NoxListValNoxBaseUnknown_var ObjectsToEdit(NoxPathElement* path) {
    NoxListValNoxBaseUnknown_var objects;
    if (path) {
        objects.Append(NoxBaseUnknown_var(path));
        return objects;
    }
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const NoxCSO* const selection = editor ? editor->GetCSO() : nullptr;
    if (!selection) {
        return objects;
    }
    objects.Reserve(selection->GetSize());
    for (NoxBaseUnknown* const element : *selection) {
        if (element && element->IsAKindOf(NoxPathElement::ClassName())) {
            objects.Append(NoxBaseUnknown_var(element));
        }
    }
    return objects;
}

} // namespace

// The manager is made once but updated on every call, so asking for it can run a scan. The pointer
// is returned even when that update fails; only `result` tells.
NoxEditorManager* NoxEditorManager::GetEditorManager(NoxPathElement* path, HRESULT* result) {
    if (!_EditorManager) {
        _EditorManager = NoxAdopt(new NoxEditorManager());
        NoxCallOnExit([] { DestroyManager(0); }, kExitPriority);
    }
    const HRESULT updated = _EditorManager->UpdateManager(path);
    if (result) {
        *result = updated;
    }
    return _EditorManager.get();
}

// The editors hold what they read of the session's objects, and classes that it may have registered; the mode is
// the session's too, also in a session that never made the manager.
const NoxAtSessionEnd NoxEditorManager::_ForgetSession([] { DestroyManager(0); });

int NoxEditorManager::DestroyManager(int /*unused*/) {
    _EditorManager = nullptr;
    // The mode must go back with the instance: a new manager has no editors, and a leftover
    // kFullScanDone would make UpdateManager return before loading one.
    _Mode = kLight;
    return 0;
}

HRESULT NoxEditorManager::UpdateManager(NoxPathElement* path) {
    _mainEditors.RemoveAll();
    if (_Mode == kFullScanDone) {
        return S_OK;
    }
    if (_Mode == kFullScanToDo) {
        return RunFullScan();
    }
    _selectedObjects = ObjectsToEdit(path);
    // One object without root properties is enough to give up the light scan. From kLight the full
    // scan then runs at once; from kLightAfterNormal the editors already loaded are used as they
    // are.
    if (!GatherMainEditors()) {
        _Mode = _Mode == kLight ? kFullScanToDo : kFullScanDone;
        return _Mode == kFullScanDone ? S_OK : RunFullScan();
    }
    const HRESULT result = ScanDictionary(nullptr);
    SetLightMode();
    return result;
}

// Each name is taken once, in the order met: objects naming A, B and then B, C give A, B, C. An
// empty selection succeeds without names, so the scan after it makes no editor.
bool NoxEditorManager::GatherMainEditors() {
    std::unordered_set<std::string> named;
    for (const NoxBaseUnknown_var& object : _selectedObjects) {
        NoxPathElement* const path = AsPath(object);
        const NoxHandle<NoxIRootProperties> root =
            path ? NoxQuery<NoxIRootProperties>(path->SearchObject(NoxIRootProperties::ClassName()).get()) : nullptr;
        if (!root) {
            return false;
        }
        for (const NoxString& name : root->GetEditorClassNames()) {
            if (named.insert(name.Str()).second) {
                _mainEditors.Append(name);
            }
        }
    }
    return true;
}

HRESULT NoxEditorManager::RunFullScan() {
    NoxTaskController controller;
    auto* const command = new NoxLoadTabPagesCmd();
    const NoxHandle<NoxIProgressTask> task = NoxQuery<NoxIProgressTask>(command);
    const HRESULT result =
        task ? controller.Schedule(task.get(), 1, this, 1, 0, 0.0, NoxTaskController::InterruptMode::Interruptible)
             : E_FAIL;
    command->RequestDelayedDestruction();
    // After a failed or interrupted scan the mode stays kFullScanToDo, so the next update tries
    // the full scan again.
    if (Succeeded(result) && _Mode == kFullScanToDo) {
        _Mode = kFullScanDone;
    }
    return result;
}

NoxListValNoxString NoxEditorManager::NamesToScan() const {
    NoxListValNoxString names;
    if (_Mode == kFullScanToDo) {
        for (const std::string& name : NoxMetaClass::ListOfSupportedClass(NoxIEditProperties::ClassName())) {
            names.Append(NoxString(name));
        }
    } else if (_Mode != kFullScanDone) {
        names = _mainEditors;
    }
    // Loaded classes are dropped so that their editors are not made twice. When reordering they
    // must stay, because ScanDictionary takes the new order of the existing editors from their
    // places in this list.
    if (!ReorderEachScan()) {
        names.RemoveIf([this](const NoxString& name) { return IsLoaded(name); });
    }
    return names;
}

HRESULT NoxEditorManager::ScanDictionary(NoxIProgressTaskUI* display) {
    if (_Mode == kFullScanToDo && !display) {
        return E_FAIL;
    }
    const NoxListValNoxString names = NamesToScan();
    const bool reorder = ReorderEachScan();
    NoxIProgressTaskUI* const progress = _Mode == kFullScanToDo ? display : nullptr;
    if (progress) {
        progress->SetRange(0, names.Size());
    }
    // Nothing changes until the scan has ended well: an interrupted scan leaves the lists as they were.
    NoxListValNoxBaseUnknown_var scanned;
    // Marks the editors already taken over into `scanned`, so that two names matching the same
    // editor cannot list it twice. The flags count from 0 and the editors from 1, hence e - 1.
    std::vector<bool> moved(static_cast<std::size_t>(_editors.Size()), false);
    NoxListValNoxString loaded;
    for (int i = 1; i <= names.Size(); ++i) {
        const NoxString& name = names[i];
        if (reorder && IsLoaded(name)) {
            for (int e = 1; e <= _editors.Size(); ++e) {
                if (!moved[e - 1] && _editors[e] && _editors[e]->IsAKindOf(name.Str())) {
                    moved[e - 1] = true;
                    scanned.Append(_editors[e]);
                    break;
                }
            }
            continue;
        }
        if (progress) {
            progress->SetProgress(i);
        }
        const NoxBaseUnknown_var editor = nox::CreateEditor(*this, name.Str(), NoxIEditProperties::ClassName());
        // A class whose factory gives nothing is not recorded as loaded, so a later scan that
        // names it tries again.
        if (!editor) {
            continue;
        }
        loaded.Append(name);
        bool interrupted = false;
        // Interruption is asked about only after an editor has been made, and a failed query
        // counts as an interruption.
        if (progress && (Failed(progress->IsInterruptRequested(interrupted)) || interrupted)) {
            return E_FAIL;
        }
        scanned.Append(NoxBaseUnknown_var(editor->GetImpl()));
    }
    for (const NoxString& name : loaded) {
        _loadedNames.Append(name);
        _loadedSet.insert(name.Str());
    }
    // Editors that no name claimed follow the others in their old order. With editors A, B, C and
    // names C, D, where D is new, the list becomes C, D, A, B; without reordering, D would just be
    // appended.
    if (reorder) {
        for (int e = 1; e <= _editors.Size(); ++e) {
            if (!moved[e - 1]) {
                scanned.Append(_editors[e]);
            }
        }
        _editors = std::move(scanned);
    } else {
        _editors.Append(scanned);
    }
    return S_OK;
}

NoxBaseUnknown_var NoxEditorManager::GetEditor(int index) const {
    return index >= 1 && index <= _editors.Size() ? _editors[index] : nullptr;
}

// Shortens the stored paths themselves, not a copy, so later readers of _selectedObjects see the
// cut paths too. An entry that is no path, or has no sub-path for NoxIProperty, stays as it is.
NoxListValNoxBaseUnknown_var NoxEditorManager::GetSelectedObjects() {
    for (NoxBaseUnknown_var& object : _selectedObjects) {
        NoxPathElement* const path = AsPath(object);
        if (NoxHandle<NoxPathElement> cut = path ? path->GetSubPath(NoxIProperty::ClassId()) : nullptr) {
            object = NoxBaseUnknown_var(cut.get());
        }
    }
    return _selectedObjects;
}

bool NoxEditorManager::IsLightModeActive() {
    return _Mode == kLight || _Mode == kLightAfterNormal;
}

void NoxEditorManager::SetLightMode() {
    if (_Mode == kFullScanToDo || _Mode == kFullScanDone) {
        _Mode = kLightAfterNormal;
    }
}

// Changes the mode only; a scan that this makes due waits for the next UpdateManager.
void NoxEditorManager::SetNormalMode() {
    _Mode = _Mode == kLight ? kFullScanToDo : kFullScanDone;
}

// Goes back to the light mode that matches the scan's state: kLight while the full scan is still
// due, kLightAfterNormal once it is done.
void NoxEditorManager::UnsetNormalMode() {
    if (_Mode == kFullScanToDo) {
        _Mode = kLight;
    } else if (_Mode == kFullScanDone) {
        _Mode = kLightAfterNormal;
    }
}
