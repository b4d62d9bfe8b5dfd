/*
 * Shows the content of the editor's HSO in a dialog with a viewer of its own, smaller than the
 * window's. The base class runs the steps in Open(): check the window and the set, make the
 * viewer, fill it with reps, copy the look, then set the title. The 3D and 2D classes supply the
 * viewer and the reps through MakeViewer() and MakeReps(). The dialog owns the reps and destroys
 * them before each refill and at its end.
 */
#include "NoxHSOViewerDialog.h"

#include "Nox2DReps.h"
#include "Nox2DViewpoint.h"
#include "Nox3DBagRep.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxMsgCatalog.h"
#include "NoxNavigation2DViewer.h"
#include "NoxNavigation3DViewer.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"

namespace {

constexpr NoxDlgStyle kDialogStyle = 0x4000;
constexpr NoxDlgStyle kViewerStyle = 0xC0000;

/// Of the source viewer's sides.
constexpr int kShare = 2;
constexpr int kParts = 3;

constexpr std::string_view kCatalog = "NoxFrmNavigHeader";
constexpr std::string_view kTitleKey = "NoxFrmNavigHeader.HSOViewer.Title";
constexpr const char* kDefaultTitle = "Current Selection toto";

// Turns handles of a bag type into handles of the base type, moving each one so that its count
// goes along with it. DestroyReps() later gives up exactly that count.
template <class Bag>
std::vector<NoxHandle<NoxRep>> Widen(std::vector<NoxHandle<Bag>> bags) {
    return {std::make_move_iterator(bags.begin()), std::make_move_iterator(bags.end())};
}

} // namespace

NoxHSOViewerDialog::NoxHSOViewerDialog(const NoxString& name)
    : NoxDlgDialog(NoxFrmGetCurrentWindow(), name, kDialogStyle), _window(NoxFrmGetCurrentWindow()),
      _editor(NoxFrmEditor::GetCurrentEditor()) {
    OfferButtons({});
}

NoxHSOViewerDialog::~NoxHSOViewerDialog() {
    DestroyReps();
}

void NoxHSOViewerDialog::Open() {
    const NoxHandle<NoxFrmWindow> window = _window.lock();
    const NoxHandle<NoxFrmEditor> editor = _editor.lock();
    const NoxHSO* const set = editor ? editor->GetHSO() : nullptr;
    // With nothing to show, the dialog asks for its own destruction and stays untitled. Fill()
    // does not repeat these tests, so it must come after them.
    if (!window || !set || set->IsEmpty()) {
        RequestDelayedDestruction();
        return;
    }
    if (NoxViewer* const source = window->GetViewer()) {
        const NoxDlgRect rect = source->GetRectDimensions();
        // Multiplying before dividing keeps the rounding small: a width of 800 gives 1600 / 3 =
        // 533, where 800 / 3 * 2 would give 532.
        _viewer = MakeViewer(*source, kShare * rect.width / kParts, kShare * rect.height / kParts);
        _viewer->SetBackgroundColor(source->GetBackgroundColor());
        Attach4Sides(_viewer);
        Fill();
        CopyLook(*source);
    }
    SetTitleFromCatalog();
    SetVisibility(Visibility::Shown);
}

void NoxHSOViewerDialog::Fill() {
    DestroyReps();
    _reps = MakeReps(*_editor->GetHSO());
    for (const NoxHandle<NoxRep>& rep : _reps) {
        _viewer->GetMainViewpoint()->AddRep(*rep);
    }
}

/// Shading and edges as in the source.
void NoxHSOViewerDialog::CopyLook(NoxViewer& source) {
    // The viewer's initial mode is switched off first, so that only the source's mode remains on.
    _viewer->SetViewMode(_viewer->GetViewMode(), false);
    _viewer->SetViewMode(source.GetViewMode(), true);
    _viewer->Draw();
}

void NoxHSOViewerDialog::SetTitleFromCatalog() {
    NoxMsgCatalog catalog;
    // The default text covers a missing or empty message; if the catalog itself does not load, the
    // title is left alone.
    if (catalog.LoadMsgCatalog(kCatalog)) {
        const std::optional<NoxUnicodeString> title = catalog.GetCatalogMsg(kTitleKey);
        SetTitle(title && title->GetLengthInChar() > 0 ? *title : NoxUnicodeString(kDefaultTitle));
    }
}

void NoxHSOViewerDialog::DestroyReps() {
    // Destroying gives up the count that the maker handed over.
    for (NoxHandle<NoxRep>& rep : std::exchange(_reps, {})) {
        rep.detach()->Destroy();
    }
}

NoxHSO3DViewerDialog::NoxHSO3DViewerDialog(const NoxString& name) : NoxHSOViewerDialog(name) {
    // Called here and not in the base constructor, where the virtual MakeViewer() and MakeReps()
    // would not yet reach this class.
    Open();
}

NoxViewer* NoxHSO3DViewerDialog::MakeViewer(NoxViewer& source, int width, int height) {
    auto* const viewer = new NoxNavigation3DViewer(this, "HSO3DViewer", kViewerStyle, width, height);
    *viewer->GetMain3DViewpoint() = *source.GetMain3DViewpoint();
    if (const auto* const lit = NoxCast<Nox3DViewer>(&source)) {
        viewer->SetGlobalAmbientLight(lit->GetGlobalAmbientLight());
        // The new viewer gets light reps of its own instead of sharing the source's; an absent
        // light stays null.
        const auto copy = [](const Nox3DLightSourceRep* light) {
            return light ? new Nox3DLightSourceRep(*light) : nullptr;
        };
        const auto [first, second] = lit->GetLightSourceReps();
        viewer->SetLightSourceReps(copy(first), copy(second));
    }
    return viewer;
}

std::vector<NoxHandle<NoxRep>> NoxHSO3DViewerDialog::MakeReps(const NoxHSO& set) const {
    return Widen(NoxHSO3DRep(set));
}

NoxHSO2DViewerDialog::NoxHSO2DViewerDialog(const NoxString& name) : NoxHSOViewerDialog(name) {
    // As in the 3D dialog, the overrides can be reached only from this constructor on.
    Open();
}

NoxViewer* NoxHSO2DViewerDialog::MakeViewer(NoxViewer& source, int width, int height) {
    auto* const viewer = new NoxNavigation2DViewer(this, "HSO2DViewer", kViewerStyle, width, height);
    *viewer->GetMain2DViewpoint() = *source.GetMain2DViewpoint();
    return viewer;
}

std::vector<NoxHandle<NoxRep>> NoxHSO2DViewerDialog::MakeReps(const NoxHSO& set) const {
    return Widen(NoxHSO2DRep(set));
}
