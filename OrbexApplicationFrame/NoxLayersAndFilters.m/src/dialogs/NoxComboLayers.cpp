/*
 * Offers a layer as a field with a drop-down list, filled from the document's layers definition
 * each time it drops. _currentText is the accepted value; choosing, typing, the layers dialog and
 * the current-layer callback all end by setting it, and the first three then tell the father
 * through TellFather. _shownField keeps the field's text from before the list dropped, and
 * _passing stops notifications that the father hands back. The layers dialog is shared: one static
 * pointer serves all combos.
 */
#include "NoxComboLayers.h"

#include "NoxApplication.h"
#include "NoxCallbackManager.h"
#include "NoxCmdRep.h"
#include "NoxComboLayerRepToolbar.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmSwitches.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxLayersCmd.h"
#include "NoxMsgCatalog.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSettingRepository.h"
#include "NoxVisMgrVisuFilter.h"
#include "layers/LayerNumbers.h"

#include <algorithm>

// One chooser for all combos. While it is set OpenChooser opens no second one, and Fin closes it
// whichever combo opened it, so building or destroying another combo ends an open dialog.
NoxWeak<NoxLayersCmd> NoxComboLayers::_Chooser;

using nox::layers::MaxNumber;
using nox::layers::NoneNumber;

namespace {

constexpr const char* kCatalog = "NoxLayersCmd";
constexpr int kVisibleTextWidth = 4;
constexpr int kMaxVisibleLayers = 20;
constexpr int kExtraVisibleLines = 3;
/// Another name of the none layer, for callers that know no none-layer number.
constexpr int kNoneAlias = -111;
constexpr int kInsensitive = 16;
constexpr int kDocumentHeldBit = 2;
constexpr int kSettingsHeldBit = 1;

NoxUnicodeString Message(std::string_view key, std::string_view fallback) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, {}, NoxUnicodeString(fallback));
}

/// The characters of a layer number in a line or a typed text.
int NumberDigits() {
    return MaxNumber() < 1000 ? 3 : 4;
}

/// The blanks between a line's number and its name, so that the names line up.
int BlanksAfter(int number) {
    // NumberPart cuts a fixed count of characters off the line's start, so the blanks must fill at
    // least the digits a number lacks. With three digits, 5 gets six blanks and the cut "5  "
    // holds no letter of the name.
    if (MaxNumber() < 1000) {
        return number < 10 ? 6 : number < 100 ? 3 : 1;
    }
    return number < 10 ? 7 : number < 100 ? 4 : number < 1000 ? 3 : 1;
}

NoxHandle<NoxIDocumentLayersDefinition> DefinitionOf(const NoxDocument* document) {
    return NoxQuery<NoxIDocumentLayersDefinition>(const_cast<NoxDocument*>(document));
}

} // namespace

// A wildcard line switches the idle refresh off, as that refresh would put the current layer's
// number in the field.
NoxComboLayers::NoxComboLayers(NoxDialog* parent, const NoxString& name, unsigned long long style, int idleRefresh,
                               unsigned char otherLayersLine, unsigned char applyNotification,
                               unsigned char wildcardLine, NoxDialog* chooserParent, NoxDocument* document)
    : NoxDlgCombo(parent, name, static_cast<NoxDlgStyle>(style)), _idleRefresh(wildcardLine ? 0 : idleRefresh),
      _otherLayersLine(otherLayersLine), _applyNotification(applyNotification), _wildcardLine(wildcardLine),
      _chooserParent(chooserParent), _document(document) {
    Init();
}

NoxComboLayers::~NoxComboLayers() {
    // Cleared first, so that an idle call that still arrives does no work on the object.
    _alive = 0;
    if (_idleRefresh) {
        if (NoxApplication* const application = NoxApplication::MainApplication()) {
            application->RemoveSubscribe(NoxSubscriptionKind::Idle, this);
        }
    }
    if (NoxCommand* const father = GetFather(); father && father->IsAKindOf(NoxComboLayerRepToolbar::ClassName())) {
        if (auto* const representation = NoxCast<NoxCmdRep>(father)) {
            representation->SetDialog(nullptr);
        }
    }
    NoxLayer::_ToInitialize = 0;
    Fin();
    _chooserParent = nullptr;
}

void NoxComboLayers::Init() {
    SetVisibleTextWidth(kVisibleTextWidth);
    NoxGraphicPropertiesHeader::UseILayer(0);
    Fin();
    _otherLayers = Message("OtherLayers", "Other Layers...");
    _noneLayerName = NoxLayer::GetNoneLayerName();
    // Sets the accepted value only; the field itself is filled later, by the idle refresh or by a
    // call of SetCurrentValue.
    _currentText = _noneLayerName;
    SetLongHelp(Message("ComboLayers.LongHelp", "Layer field"));
    _shortHelpBody = Message("ComboLayers.ShortHelp.Body", "Layer number");
    if (_idleRefresh) {
        if (NoxApplication* const application = NoxApplication::MainApplication()) {
            application->Subscribe(NoxSubscriptionKind::Idle, this, [this] { OnIdle(); });
        }
    }
    AddAnalyseNotificationCB(this, GetSelectNotification(), &NoxComboLayers::Selected);
    AddAnalyseNotificationCB(this, GetModifyNotification(), &NoxComboLayers::Modify);
    AddAnalyseNotificationCB(this, GetDropNotification(), &NoxComboLayers::Drop);
    if (NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        _updateCallback = AddCallback(this, editor, NoxCurrentLayerNotification::ClassName(), &NoxComboLayers::Update);
    }
}

// Takes this combo's callbacks off the chooser before asking for its destruction, so that
// OnChooserDeleteCB does not run for a dialog closed from here. It does nothing but clear the
// pointer when none is open.
void NoxComboLayers::Fin() {
    if (NoxLayersCmd* const chooser = _Chooser.get()) {
        RemoveCallbacksOn(this, chooser);
        chooser->RequestDelayedDestruction();
    }
    _Chooser = {};
}

NoxHandle<NoxIDocumentLayersDefinition> NoxComboLayers::GetCurrentDefinition() const {
    if (_document) {
        return DefinitionOf(_document.get());
    }
    return DefinitionOf(NoxVisMgrVisuFilter::GetDocument(nullptr));
}

NoxUnicodeString NoxComboLayers::LineOf(int number, const NoxUnicodeString& name) {
    return NoxUnicodeString::FromNumber(number) + NoxUnicodeString(std::string(BlanksAfter(number), ' ')) + name;
}

void NoxComboLayers::AddLine(int number, const NoxUnicodeString& name) {
    NoxDlgCombo::AddLine(LineOf(number, name));
}

// Cuts the number out of a list line or a typed text and strips the blanks. While the highest
// number is below 1000, "12   Walls" gives "12" and a typed 12345 counts as 123.
NoxUnicodeString NoxComboLayers::NumberPart(const NoxUnicodeString& text) {
    return text.SubString(0, std::min(NumberDigits(), text.GetLengthInChar())).Strip();
}

void NoxComboLayers::Drop() {
    // New lines select none, which would empty the field.
    _shownField = GetField();
    ClearLines();
    if (_wildcardLine) {
        NoxDlgCombo::AddLine(NoxUnicodeString() + NoxSearchGrammaticalAnalyser::_WILD_CARD_STRING);
    }
    NoxDlgCombo::AddLine(_noneLayerName);
    int layerCount = 0;
    NoxListPtrNoxLayer* layers = nullptr;
    if (const auto definition = GetCurrentDefinition(); definition && Succeeded(definition->GetListOfLayers(layers))) {
        for (const NoxLayer* const layer : layers ? *layers : NoxListPtrNoxLayer()) {
            // The none layer already has its own line, which shows its name without a number.
            if (layer && layer->GetNumber() >= 0 && layer->GetNumber() != NoneNumber()) {
                AddLine(layer->GetNumber(), layer->GetName());
            }
        }
        layerCount = layers ? layers->Size() : 0;
    }
    if (_otherLayersLine) {
        NoxDlgCombo::AddLine(_otherLayers);
    }
    // Five layers give a height of 8 and sixty give 23. Without a definition the count is zero and
    // the height is 3.
    SetVisibleTextHeight(std::min(layerCount, kMaxVisibleLayers) + kExtraVisibleLines);
    SetField(_shownField);
}

void NoxComboLayers::Show(const NoxUnicodeString& text) {
    // The accepted value is set before the field. Should SetField raise a modify notification,
    // Modify finds the same text and goes no further.
    _currentText = text;
    SetField(text);
    ChangeShortHelp(text);
}

void NoxComboLayers::TellFather(NoxNotification* received, bool apply) {
    // Our own callbacks name us as sender: one that is handed back must not run again.
    if (_passing || !GetFather()) {
        return;
    }
    _passing = true;
    // The apply notification goes out before the received one, and only from a combo that was
    // built to send it.
    if (apply && _applyNotification) {
        NoxApplyLayerNotification notification;
        SendNotification(GetFather(), &notification);
    }
    if (received) {
        SendNotification(GetFather(), received);
    }
    _passing = false;
}

void NoxComboLayers::Selected() {
    if (_passing) {
        return;
    }
    // Lines are told apart by position: with five lines and the dialog's line present, 4 opens the
    // chooser. A wildcard choice leaves _currentText as it was and does not reach the father.
    const int chosen = GetSelectedLine();
    if (_otherLayersLine && chosen == GetLineCount() - 1) {
        OpenChooser();
        // The field shows again what it showed before the list dropped: a choice of the dialog is no value.
        SetField(_shownField);
        TellFather(GetSelectNotification(), false);
        return;
    }
    if (_wildcardLine && chosen == 0) {
        if (NoxFrmBalloons) {
            SetShortHelp(_locationHelp);
        }
        return;
    }
    const NoxUnicodeString line = GetLine(chosen);
    // The none line is taken whole because it has no number to cut; from any other line the number
    // alone becomes the value.
    Show(line == _noneLayerName ? line : NumberPart(line));
    TellFather(GetSelectNotification(), true);
}

void NoxComboLayers::OpenChooser() {
    if (_Chooser) {
        return;
    }
    auto* const chooser = new NoxLayersCmd(this, _chooserParent, _document.get());
    // A dialog that finds no layers definition asks for its own destruction while it is being
    // built, so it must not be remembered or listened to.
    if (chooser->IsDoomed()) {
        return;
    }
    _Chooser = chooser;
    AddCallback(this, chooser, NoxCommand::Delete(), &NoxComboLayers::OnChooserDeleteCB);
    AddAnalyseNotificationCB(chooser, chooser->GetOKNotification(), &NoxComboLayers::DoOk);
    AddAnalyseNotificationCB(chooser, chooser->GetApplyNotification(), &NoxComboLayers::DoApply);
    AddAnalyseNotificationCB(chooser, chooser->GetCancelNotification(), &NoxComboLayers::DoCancel);
}

void NoxComboLayers::Modify() {
    if (_passing) {
        return;
    }
    const NoxUnicodeString field = GetField();
    int number = -1;
    NoxUnicodeString kept = field;
    if (field == _noneLayerName) {
        number = NoneNumber();
    } else {
        kept = NumberPart(field);
        if (!kept.ConvertToNum(number)) {
            number = -1;
        }
    }
    // Nothing is announced when the accepted value stays the same, which also ends the call that
    // follows a change made by Show.
    if (kept == _currentText) {
        return;
    }
    // A typed layer is added to the list and then made current by the father: the two are stored together.
    const NoxSettingSaveBatch oneReplacement;
    if (number >= 0 && number <= MaxNumber()) {
        // Set before the father is told, so that a father which calls GetCurrentValue from its
        // callback gets the new number.
        _currentText = kept;
        if (const auto definition = GetCurrentDefinition()) {
            NoxLayer* layer = nullptr;
            definition->GetLayerFromNumber(number, layer);
            if (!layer) {
                definition->AddLayer(layer, number, {}, {});
            }
        }
    } else if (number == NoneNumber()) {
        _currentText = kept;
    } else {
        // Refused input is replaced by the wildcard or by the last accepted value, and the father
        // hears nothing.
        if (_wildcardLine) {
            SetField(NoxUnicodeString() + NoxSearchGrammaticalAnalyser::_WILD_CARD_STRING);
            if (NoxFrmBalloons) {
                SetShortHelp(_locationHelp);
            }
        } else {
            SetField(_currentText);
        }
        return;
    }
    TellFather(GetModifyNotification(), true);
    ChangeShortHelp(_currentText);
}

// Text that is no number reads as 0, so the result alone does not tell such a field from layer 0.
int NoxComboLayers::GetCurrentValue() const {
    int number = 0;
    if (_currentText == _noneLayerName) {
        return NoneNumber();
    }
    return _currentText.ConvertToNum(number) ? number : 0;
}

void NoxComboLayers::SetCurrentValue(int layer) {
    if (layer == NoneNumber() || layer == kNoneAlias) {
        Show(_noneLayerName);
    } else if (layer >= 0 && layer <= MaxNumber()) {
        Show(NoxUnicodeString::FromNumber(layer));
    } else {
        Show(" ");
    }
}

void NoxComboLayers::SetDocument(const NoxDocument* document, int refresh) {
    _document = const_cast<NoxDocument*>(document);
    // The refresh runs at once through OnIdle, even for a combo that never subscribed to idle, and
    // it drops a subscription still waiting.
    if (refresh) {
        OnIdle();
    }
}

void NoxComboLayers::SetSensitivity(unsigned long sensitivity) {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    // Without an editor that has a document the request is overruled and the combo stays
    // insensitive.
    const unsigned long given = editor && editor->GetDocument() ? sensitivity : kInsensitive;
    NoxDlgCombo::SetSensitivity(static_cast<Sensitivity>(given));
}

void NoxComboLayers::Update() {
    const NoxLayer* const current = NoxLayer::GetCurrentLayer();
    SetCurrentValue(current ? current->GetNumber() : NoneNumber());
}

void NoxComboLayers::DoOk() {
    NoxUnicodeString number;
    // The number has to be read before Fin, which gives up the chooser. It is empty unless exactly
    // one row is selected, and then the dialog closes with the value unchanged.
    if (NoxLayersCmd* const chooser = _Chooser.get()) {
        chooser->GetSelectedNumber(number);
    }
    Fin();
    if (number.IsEmpty()) {
        return;
    }
    Show(number);
    // No notification is passed along, so a combo built without the apply notification changes its
    // field and tells the father nothing.
    TellFather(nullptr, true);
}

void NoxComboLayers::DoCancel() {
    Fin();
}

void NoxComboLayers::OnChooserDeleteCB() {
    // The dialog is already going away, so the pointer is just cleared; the next choice of the
    // last line can then open a new one.
    _Chooser = {};
}

void NoxComboLayers::OnIdleCB(NoxCommand* client, int /*unused*/, NoxCommand* /*other*/) {
    if (auto* const combo = NoxCast<NoxComboLayers>(client)) {
        combo->OnIdle();
    }
}

void NoxComboLayers::OnIdle() {
    // The subscription serves for one refresh and is removed before the work starts.
    if (NoxApplication* const application = NoxApplication::MainApplication()) {
        application->RemoveSubscribe(NoxSubscriptionKind::Idle, this);
    }
    if (!_alive) {
        return;
    }
    _locationHelp = {};
    int number = NoneNumber();
    if (const auto definition = GetCurrentDefinition()) {
        NoxLayer* current = nullptr;
        if (Succeeded(definition->GetCurrentLayer(current)) && current) {
            number = current->GetNumber();
        }
        int location = 0;
        definition->GetLocation(location);
        // If both bits are set the document's text is used.
        if (location & kDocumentHeldBit) {
            _locationHelp = Message("ComboLayers.Document.ShortHelp", "Layers' definition located in the document");
        } else if (location & kSettingsHeldBit) {
            _locationHelp =
                Message("ComboLayers.Settings.ShortHelp", "Layers' definition located in the NoxSettings repository");
        }
    } else {
        NoxDlgCombo::SetSensitivity(static_cast<Sensitivity>(kInsensitive));
    }
    // Comes last because Show builds the short help from _locationHelp, which must already
    // describe the definition found above.
    SetCurrentValue(number);
}

void NoxComboLayers::ChangeShortHelp(const NoxUnicodeString& text) {
    if (!NoxFrmBalloons) {
        return;
    }
    NoxUnicodeString help = _shortHelpBody + text;
    int number = 0;
    // Layer names are added for numbers above 0 only. For 12 named Walls the help ends in "12
    // (Walls)", followed by the location on a line of its own if there is one.
    if (text.ConvertToNum(number) && number > 0) {
        if (const auto definition = GetCurrentDefinition()) {
            NoxLayer* layer = nullptr;
            definition->GetLayerFromNumber(number, layer);
            if (layer) {
                help = help + " (" + layer->GetName() + ")";
            }
        }
    }
    if (!_locationHelp.IsEmpty()) {
        help = help + "\n" + _locationHelp;
    }
    SetShortHelp(help);
}
