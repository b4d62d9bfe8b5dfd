#include "NoxSearchObjectChooser.h"

#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxCheck.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxPathElementAgent.h"
#include "NoxSearchGrammaticalAnalyser.h"

NoxHandle<NoxPathElement> NoxSearchObjectChooser::_result;

namespace {

using namespace NoxBehavior;

constexpr const char* kName = "ObjectChooser";
constexpr const char* kResourceClass = "NoxSearchObjectChooser";
constexpr const char* kResourceFile = "NoxSearchStateCommands";
constexpr const char* kInitialState = "FirstState";

constexpr NoxBehaviorBits kAcquisitionBehavior = kFollowsPointer | kMarksValue | kNoUndo;
constexpr NoxDlgStyle kDialogStyle = 0x10000001;
constexpr std::uint32_t kLabelAttachment = 0x1e;
/// The dialog stands at the top right of the documents' window.
constexpr int kDialogWidth = 400;

NoxUnicodeString Text(const char* key, const char* defaultText) {
    return NoxSearchGrammaticalAnalyser::use_catalog(NoxString("SelectionAgent.Disabling.") + key, defaultText);
}

void AddLabel(NoxDlgDialog& dialog, const char* name, int row, const NoxUnicodeString& title) {
    auto* const label = new NoxDlgLabel(&dialog, name);
    label->SetGridConstraints(row, 0, 1, 1, kLabelAttachment);
    label->SetTitle(title);
}

} // namespace

NoxSearchObjectChooser::NoxSearchObjectChooser() : NoxStateCommand(kName, kNone, NoxCommandMode::Shared) {}

NoxSearchObjectChooser::~NoxSearchObjectChooser() {
    // The pick outlives the command until the end of the interaction.
    NoxCommandDeletion(_acquisitionAgent);
    NoxCommandDeletion(_closeAgent);
    Close();
}

NoxString NoxSearchObjectChooser::GetResourceFilename(int level) const {
    return level == 0 ? kResourceFile : NoxStateCommand::GetResourceFilename(level - 1);
}

NoxString NoxSearchObjectChooser::GetResourceClass(int level) const {
    return level == 0 ? kResourceClass : NoxStateCommand::GetResourceClass(level - 1);
}

bool NoxSearchObjectChooser::IsOtherResourceFile(int level) const {
    return level == 0 || NoxStateCommand::IsOtherResourceFile(level - 1);
}

void NoxSearchObjectChooser::BuildGraph() {
    NoxDialogState* const state = GetInitialState(kInitialState);
    if (!state) {
        NoxSysCheckFailure("ExpressionCheck:FirstState", __FILE__, __LINE__);
        return;
    }
    _acquisitionAgent = new NoxPathElementAgent("SelectionAgent", {}, kAcquisitionBehavior);
    state->AddDialogAgent(_acquisitionAgent);
    AddTransition(state, nullptr, IsOutputSetCondition(_acquisitionAgent), Action(&NoxSearchObjectChooser::GetObjectW));

    NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    NoxDlgDocument* const documents = frame ? frame->GetApplicationDocument() : nullptr;
    auto* const dialog = documents
                             ? new NoxDlgDialog(documents, "AcquisitionDialog", kDialogStyle)
                             : new NoxDlgDialog(*NoxApplication::MainApplication(), "AcquisitionDialog", kDialogStyle);
    _dialog = dialog;
    dialog->SetFather(this);
    dialog->SetTitle(Text("Title", "Stop Acquisition"));
    AddLabel(*dialog, "Text1", 0, Text("Text1", "An acquisition agent is active."));
    AddLabel(*dialog, "Text2", 1, Text("Text2bis", "Click Close to stop acquisition."));
    dialog->MakeColumnResizable(0);
    dialog->OfferButtons({NoxDlgDialog::Button::Close});
    dialog->SetDefaultButton(NoxDlgDialog::Button::Close);
    if (documents) {
        const NoxDlgRect area = documents->GetRectDimensions();
        const NoxDlgRect own = dialog->GetRectDimensions();
        dialog->SetRectDimensions(area.x + area.width - kDialogWidth, 0, own.height, own.width);
    }
    dialog->SetVisibility(NoxDialog::Visibility::Shown);

    _closeAgent = new NoxDialogAgent("CloseAgent", kNoUndo);
    _closeAgent->AcceptOnNotify(dialog, dialog->GetCloseNotification());
    _closeAgent->AcceptOnNotify(dialog, dialog->GetWindCloseNotification());
    state->AddDialogAgent(_closeAgent);
    AddTransition(state, nullptr, IsOutputSetCondition(_closeAgent));
}

bool NoxSearchObjectChooser::GetObjectW() {
    if (!NOX_CHECK(_acquisitionAgent)) {
        return false;
    }
    Close();
    _result = _acquisitionAgent->GetValue();
    return true;
}

void NoxSearchObjectChooser::Close() {
    if (NoxDlgDialog* const dialog = _dialog.get()) {
        dialog->RequestDelayedDestruction();
    }
    _dialog = nullptr;
}

HRESULT NoxSearchObjectChooser::Cancel(NoxCommand*, NoxNotification*) {
    Close();
    NoxApplication::MainApplication()->Subscribe(NoxSubscriptionKind::EndOfInteraction, this,
                                                 [this] { CBSubscribeUserEndT(this); });
    return S_OK;
}

void NoxSearchObjectChooser::CBSubscribeUserEndT(NoxCommand* command) {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxCSO* const selection = editor ? editor->GetCSO() : nullptr;
    if (const NoxHandle<NoxPathElement> picked = std::exchange(_result, nullptr); picked && selection) {
        selection->AddElement(picked.get());
        if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
            frame->SetBusyCursor();
        }
        NoxNew<NoxKeyboardAnalyser>()->AnalyseMultisel("", true);
    }
    NoxApplication::MainApplication()->RemoveSubscribe(NoxSubscriptionKind::EndOfInteraction, command);
}
