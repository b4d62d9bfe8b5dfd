#pragma once

#include "NoxDlgDialog.h"
#include "NoxMultiViewAutoConfig.h"
#include "NoxMultiViewManualConfig.h"
#include "NoxMultiViewStdConfig.h"
#include "NoxRep.h"
#include "NoxWeak.h"

#include <array>
#include <memory>
#include <optional>

class Nox2DBagRep;
class Nox2DManipulator;
class Nox2DViewer;
class NoxDlgCheckButton;
class NoxCmdSelectAxis;
class NoxDlgCombo;
class NoxDlgEditor;
class NoxDlgRadioButton;
class NoxDlgSelectorList;
class NoxDlgFrame;
class NoxDlgPushButton;
class NoxDlgSeparator;
class NoxDlgTabContainer;
class NoxDlgTabPage;
class NoxFrmLayout;
class NoxSettingRepository;

/// The one dialog, shared by all graphic windows, that splits the 3D viewer of the current window into several
/// viewpoints. Its pages are Auto (the two-by-two split), Manual (five layouts) and Std (the standard views); only the
/// page shown has widgets. Apply stores the configuration in "NoxMultiViewSetting" and splits the current viewer;
/// after every change of the viewer's viewpoints it publishes VIEWPOINT_CONFIGURATION_CHANGED on the layout, which the
/// windows follow to show their document in every cell.
class NOX_API NoxMultiViewWizard : public NoxDlgDialog {
    NOX_CLASS(NoxMultiViewWizard, NoxDlgDialog);

public:
    enum Page { kAutoPage = 0, kManualPage = 1, kStdPage = 2 };

    static constexpr std::string_view kRepository = NoxMultiViewAutoConfig::kRepository;
    static constexpr int kPreviewSize = 250;
    static constexpr const char* kNoAxisName = "Selected Axis";

    /// Made at the first call, parented to the application's window, and never a second time while it lives.
    static NoxMultiViewWizard* GetMultiViewWizard();
    static const char* VIEWPOINT_CONFIGURATION_CHANGED();
    /// 1 once an automatic or manual configuration has been applied, in this session or an earlier one.
    static int IsMultiViewConfigured();

    ~NoxMultiViewWizard() override;

    /// Builds the dialog at the first call, else rebuilds the current page; then shows it.
    void Build();
    /// Rebuilds the widgets of the current page. Nothing before the first Build.
    void BuildTabPage();
    /// Nothing for a negative page or before the first Build.
    void SetCurrentTabPage(int page);
    /// Page -1 stands for all three; a non-zero availability makes them sensitive.
    void SetTabPageAvailability(int page, int available);
    /// Applies the stored configuration to the current viewer, then publishes the event, also when nothing applied.
    void ApplyToViewer();
    /// Leaves the current viewer with its main viewpoint alone, keeping its camera, and publishes the event.
    void Reset() override;

    int GetCurrentPage() const { return _currentPage; }
    /// Null while no page is shown.
    Nox2DViewer* GetPreviewViewer() const { return _previewViewer; }
    /// Null before the first Build.
    NoxMultiViewAutoConfig* GetAutoConfig() const { return _auto.get(); }
    NoxMultiViewManualConfig* GetManualConfig() const { return _manual.get(); }
    NoxMultiViewStdConfig* GetStdConfig() const { return _std.get(); }
    /// The axis selection that the Std page runs; null while it runs none.
    NoxCmdSelectAxis* GetAxisSelection() const { return _axisCommand.get(); }

    NoxString GetResourceFilename(int level) const override;

protected:
    NoxMultiViewWizard();

private:
    /// What a page's checks edit: they mirror the configuration object of the page shown.
    struct PageValues {
        int synchronisation = 1;
        int rotationLock = 0;
        int translationLock = 0;
    };

    void ReadStoredSettings(bool dismissing);
    void RememberApplied(int page);
    void RestoreApplied();

    void BuildCommonWidgets(NoxDialog& page);
    void BuildViewPageWidgets();
    void FillLayoutCombo();
    void BuildStdPageWidgets();
    void AttachStdPageGrid();
    /// The editors show the direction of the selected view.
    void ShowDirection();
    void AttachViewPageGrid();
    void SetUpChecks();
    void Init();

    // The preview.
    void CreateLayout();
    void AddHandlesToBag();
    void ActiveCB();
    void HandleCB(int code);
    void ViewClicked(int view);
    void ConfigChanged();
    void RefreshPreviewViewer();
    void ViewDirChanged(int axis);
    void ResetStdViews();
    void ApplyStdPage(int data);
    void WarnOfIncoherence();

    // The axis system of the standard views.
    void SelectAxisCB();
    void StartAxisSelectionCB();
    void AxisSelectionCompleated(const char* event);
    void CancelAxisSelection();
    /// What the axis list shows.
    NoxUnicodeString GetSelectedAxisName() const;
    void ShowAxisName();
    /// The list starts a pick while the check is on, through one subscription.
    void SubscribeAxisList(bool subscribed);
    /// The lock checks show the locks of the configuration's selected cell.
    void ShowLocks(int rotationLock, int translationLock);
    /// Out of the preview viewer and destroyed; an empty bag takes its place.
    void ReplaceRep(NoxOwnedRep<Nox2DBagRep>& rep);
    void RemoveFromPreview(const NoxOwnedRep<Nox2DBagRep>& rep);
    /// Adds them to the preview viewer, draws and reframes it.
    void RefreshPreview(std::initializer_list<const NoxOwnedRep<Nox2DBagRep>*> reps);

    void ApplyAction(int data);
    void OKAction();
    void Dismiss();
    void TabPageChanged();
    void RotationLock();
    void TranslationLock();
    void SynchroAction();
    void PassLocksOn();
    void Publish();

    NoxDlgTabPage* PageWidget(int page) const;

    NoxDlgTabContainer* _tabContainer = nullptr;
    NoxDlgTabPage* _autoPage = nullptr;
    NoxDlgTabPage* _manualPage = nullptr;
    NoxDlgTabPage* _stdPage = nullptr;

    NoxWeak<NoxDlgFrame> _mainFrame;
    NoxDlgFrame* _viewerFrame = nullptr;
    Nox2DViewer* _previewViewer = nullptr;
    NoxDlgFrame* _toolbar = nullptr;
    NoxDlgSeparator* _separator = nullptr;
    std::vector<NoxDlgPushButton*> _viewButtons;
    NoxDlgFrame* _configureFrame = nullptr;
    NoxDlgCombo* _layoutCombo = nullptr;
    NoxDlgFrame* _rotateTranslateFrame = nullptr;
    NoxDlgCheckButton* _rotateCheck = nullptr;
    NoxDlgCheckButton* _translateCheck = nullptr;
    NoxDlgFrame* _syncFrame = nullptr;
    NoxDlgCheckButton* _syncCheck = nullptr;
    std::vector<NoxDlgRadioButton*> _viewRadios;
    NoxDlgPushButton* _resetAll = nullptr;
    NoxDlgFrame* _directionFrame = nullptr;
    std::array<NoxDlgEditor*, 3> _directionEditors{};
    NoxDlgFrame* _axisFrame = nullptr;
    NoxDlgCheckButton* _axisCheck = nullptr;
    NoxDlgSelectorList* _axisList = nullptr;
    NoxRouteId _axisListRoute = 0;

    NoxWeak<NoxCmdSelectAxis> _axisCommand;
    NoxUnicodeString _axisName = kNoAxisName;

    /// What the preview shows. The handles and the frame stay for the wizard's life; the three others are replaced
    /// whenever their content changes.
    NoxOwnedRep<Nox2DBagRep> _handleBag;
    NoxOwnedRep<Nox2DBagRep> _layoutRep;
    NoxOwnedRep<Nox2DBagRep> _viewsRep;
    NoxOwnedRep<Nox2DBagRep> _selectionRep;
    /// The clicks on a handle also reach the viewer; that one is ignored.
    bool _ignoreNextClick = false;

    /// The layout current when the wizard was made; the event goes to it while it lives.
    NoxWeak<NoxFrmLayout> _layout;

    std::unique_ptr<NoxMultiViewAutoConfig> _auto;
    std::unique_ptr<NoxMultiViewManualConfig> _manual;
    /// The configurations as the last Apply or OK of their page, else the first Build, left them: Close goes back.
    std::optional<NoxMultiViewAutoConfig> _autoApplied;
    std::optional<NoxMultiViewManualConfig> _manualApplied;
    std::unique_ptr<NoxMultiViewStdConfig> _std;
    std::optional<NoxMultiViewStdConfig> _stdApplied;
    NoxUnicodeString _axisNameApplied = kNoAxisName;

    int _previewWidth = kPreviewSize;
    int _previewHeight = kPreviewSize;
    PageValues _values;
    bool _built = false;
    int _manualLayout = NoxMultiViewManualConfig::kFourViews;
    int _currentPage = kAutoPage;
};
