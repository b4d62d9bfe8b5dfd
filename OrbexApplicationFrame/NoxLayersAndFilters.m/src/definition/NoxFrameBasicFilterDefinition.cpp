/*
 * Shows layers in a three-column list, where selecting a status cell switches that layer between
 * shown and hidden. The frame works on its own copies of the layers, in _layers, with one flag for
 * each in _shown at the same position, counted from 1. SetDocumentLayerList has to come before
 * SetVisibleLayerList, which makes the flags. BuildDefinitionFrame then makes the widgets,
 * RefreshFrame fills them from the two lists, and GetVisibleLayerList gives the edited choice
 * back.
 */
#include "NoxFrameBasicFilterDefinition.h"

#include "NoxDlgMultiList.h"
#include "NoxLayerNumber.h"
#include "NoxMsgCatalog.h"

#include <optional>
#include <vector>

namespace {

constexpr const char* kCatalog = "NoxApfLayersAndFilters";
constexpr NoxDlgStyle kFrameStyleBit = 0x2;
constexpr NoxDlgStyle kListStyle = 0x80000;
// Counted from 0, so this is the third entry of kColumns; the two must change together, or
// selections would be tested against the wrong column.
constexpr int kStatusColumn = 2;

struct ColumnLook {
    const char* titleKey;
    const char* defaultTitle;
    int width;
};

/// The list's own keys: its catalog holds them as "LayerList.Number.Title" and so on.
constexpr ColumnLook kColumns[] = {
    {"Number.Title", "Num", 3},
    {"Name.Title", "Name", 17},
    {"Status.Title", "Status", 6},
};

constexpr int kTextWidth = 26;
constexpr int kVisibleLines = 10;
constexpr const char* kDefaultCountText = "Number of visible layer: ";

NoxUnicodeString Message(const char* key, const char* defaultText, const NoxMsgParameters& parameters = {}) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, parameters, defaultText);
}

NoxUnicodeString NumberText(int number) {
    return NoxUnicodeString::FromNumber(number);
}

// An empty optional marks text that is not a number, which keeps it apart from layer 0, a valid
// number.
std::optional<int> ReadNumber(const NoxUnicodeString& text) {
    int number = 0;
    return text.ConvertToNum(number) ? std::optional(number) : std::nullopt;
}

/// The count is the message's parameter; without the message, it follows the default text.
NoxUnicodeString CountText(int count) {
    const NoxUnicodeString number = NumberText(count);
    // No default text is passed, so that an empty result shows the message is lacking. A count of
    // 12 then reads "Number of visible layer: 12".
    const NoxUnicodeString text = NoxMsgCatalog::BuildMessage(kCatalog, "LayerList.Info.Message", {number});
    return text.IsEmpty() ? NoxUnicodeString(kDefaultCountText).Append(number) : text;
}

bool IsLayerNumber(int number) {
    return number >= 0 && number <= static_cast<int>(NoxLayerNumber::GetMaxLayerNumber());
}

} // namespace

NoxFrameBasicFilterDefinition::NoxFrameBasicFilterDefinition(NoxDialog* parent, const NoxString& name,
                                                             NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style | kFrameStyleBit), _parentDialog(parent), _statusColumn(kStatusColumn),
      _shownText(Message("LayerList.Status.Show.Label", "Show")),
      _hiddenText(Message("LayerList.Status.Hide.Label", "Hide")) {
    AddResourcePath(kCatalog);
}

// A copy is a new frame under the same parent, with widgets of its own.
NoxFrameBasicFilterDefinition::NoxFrameBasicFilterDefinition( // NOLINT(bugprone-copy-constructor-init)
    const NoxFrameBasicFilterDefinition& other)
    : NoxBaseUnknown(), NoxDlgFrame(other.GetParent(), other.GetName(), other.GetStyle()),
      _parentDialog(other._parentDialog) {
    AddResourcePath(kCatalog);
    TakeDefinition(other);
}

NoxFrameBasicFilterDefinition& NoxFrameBasicFilterDefinition::operator=(const NoxFrameBasicFilterDefinition& other) {
    // Without this test a self-assignment would release the layers before copying them, and end
    // with an empty list.
    if (this != &other) {
        TakeDefinition(other);
    }
    return *this;
}

NoxFrameBasicFilterDefinition::~NoxFrameBasicFilterDefinition() {
    ReleaseLayers();
}

// Layers and flags are both taken before anything is drawn, because RefreshFrame reads them
// together. Widgets are made here only if the other frame has its own; otherwise the refresh
// redraws a frame already built and does nothing for one that is not.
void NoxFrameBasicFilterDefinition::TakeDefinition(const NoxFrameBasicFilterDefinition& other) {
    CopyLayers(other._layers);
    _shown = other._shown;
    _statusColumn = other._statusColumn;
    _shownText = other._shownText;
    _hiddenText = other._hiddenText;
    if (other._built) {
        BuildDefinitionFrame();
    } else {
        RefreshFrame();
    }
}

void NoxFrameBasicFilterDefinition::CopyLayers(const NoxListPtrNoxLayer& layers) {
    ReleaseLayers();
    for (const NoxLayer* const layer : layers) {
        if (layer) {
            // The new layer enters itself in the list it is given, so the pointer is not kept.
            // Null entries are skipped, and the copy can be shorter than its source.
            new NoxLayer(&_layers, layer->GetNumber(), layer->GetName(), layer->GetComment(), 0);
        }
    }
}

void NoxFrameBasicFilterDefinition::ReleaseLayers() {
    while (!_layers.IsEmpty()) {
        // Positions start at 1, so Size() is that of the last layer. The loop ends because Remove
        // also takes the layer out of the list.
        NoxLayer::Remove(_layers[_layers.Size()], 1);
    }
}

// Replaces the layers but leaves the flags of the earlier ones, so SetVisibleLayerList must follow
// before the frame is refreshed or read.
HRESULT NoxFrameBasicFilterDefinition::SetDocumentLayerList(const NoxListPtrNoxLayer* layers) {
    if (!layers) {
        return E_FAIL;
    }
    CopyLayers(*layers);
    return S_OK;
}

HRESULT NoxFrameBasicFilterDefinition::SetVisibleLayerList(const NoxRawCollint* visibleNumbers) {
    if (!visibleNumbers) {
        return E_FAIL;
    }
    _shown.RemoveAll();
    const NoxUnicodeString placeholder = Message("LayerList.Name.Undefined.Label", "<Undefined Layer>");
    for (const int number : *visibleNumbers) {
        // A visible number without a layer gets a placeholder, so that the user can still see and
        // hide it. Each one added is found by the next look-up: layers 0 and 5 with visible
        // numbers 5, 7 and 7 gain a single layer 7, and only layer 0 ends up hidden.
        if (IsLayerNumber(number) && !NoxLayer::GetLayerFromList(&_layers, number)) {
            new NoxLayer(&_layers, number, placeholder, {}, 0);
        }
    }
    // Runs after the placeholders are in, so that they get flags too. A null entry also takes a
    // flag, 0, to keep the positions aligned.
    for (const NoxLayer* const layer : _layers) {
        _shown.Append(layer && visibleNumbers->Contains(layer->GetNumber()) ? 1 : 0);
    }
    return _shown.Size() == _layers.Size() ? S_OK : E_FAIL;
}

void NoxFrameBasicFilterDefinition::BuildDefinitionFrame() {
    if (!_built) {
        BuildLayerList();
        _visibleCount = new NoxDlgLabel(this, "NbLayerVisible");
        _visibleCount->SetGridConstraints(1, 0, 1, 1, 0);
        MakeRowResizable(0);
        MakeColumnResizable(0);
        // Set before the refresh, which returns at once while it is false. Later calls skip the
        // building and only refresh.
        _built = true;
    }
    RefreshFrame();
}

void NoxFrameBasicFilterDefinition::BuildLayerList() {
    _layerList = new NoxDlgMultiList(this, "LayerList", kListStyle);
    std::vector<NoxDlgMultiList::Column> columns;
    for (const ColumnLook& look : kColumns) {
        NoxUnicodeString title = _layerList->GetResource(look.titleKey);
        columns.push_back({title.IsEmpty() ? NoxUnicodeString(look.defaultTitle) : title, look.width, false});
    }
    _layerList->SetColumns(std::move(columns));
    _layerList->SetVisibleTextWidth(kTextWidth);
    _layerList->SetVisibleTextHeight(kVisibleLines);
    AddAnalyseNotificationCB(_layerList, _layerList->GetSelectNotification(), [this] { OnLayerSelection(); });
    _layerList->SetGridConstraints(0, 0, 1, 1, 0);
    _layerList->SetLongHelp(Message("BasicFilterDefinition.LayerList.LongHelp", ""));
}

// A position outside the flags counts as hidden, which covers layers that have no flag yet.
bool NoxFrameBasicFilterDefinition::IsShown(int position) const {
    return position >= 1 && position <= _shown.Size() && _shown[position] != 0;
}

void NoxFrameBasicFilterDefinition::RefreshFrame() {
    // Fewer flags than layers means that the visible numbers have not been given for these layers;
    // the rows then stay as they were.
    if (!_built || !_layerList || _shown.Size() < _layers.Size()) {
        return;
    }
    _layerList->ClearRows();
    int shownCount = 0;
    for (int position = 1; position <= _layers.Size(); ++position) {
        const NoxLayer* const layer = _layers[position];
        const bool shown = IsShown(position);
        shownCount += shown ? 1 : 0;
        _layerList->AddRow({NumberText(layer->GetNumber()), layer->GetName(), shown ? _shownText : _hiddenText});
    }
    _visibleCount->SetTitle(CountText(shownCount));
}

void NoxFrameBasicFilterDefinition::OnLayerSelection() {
    const std::vector<int> rows = _layerList->GetSelectedRows();
    // Only a single row picked in the status column switches a layer; any other selection just
    // redraws the list.
    if (rows.size() == 1 && _layerList->GetSelectedColumn() == _statusColumn) {
        // The row is traced back by the number in its first cell rather than by its index. The
        // first look-up gives the layer of that number, the second its position from 1, where 0
        // stands for none.
        const std::optional<int> number = ReadNumber(_layerList->GetCell({rows.front(), 0}));
        const NoxLayer* const layer = number ? NoxLayer::GetLayerFromList(&_layers, *number) : nullptr;
        const int position = layer ? NoxLayer::GetLayerFromList(&_layers, layer) : 0;
        if (position >= 1 && position <= _shown.Size()) {
            _shown[position] = _shown[position] != 0 ? 0 : 1;
        }
    }
    RefreshFrame();
}

HRESULT NoxFrameBasicFilterDefinition::GetVisibleLayerList(NoxRawCollint*& visibleNumbers) const {
    // A null argument receives a new list that the frame keeps no pointer to, so it is the
    // caller's to delete. A list passed in is emptied and refilled.
    if (!visibleNumbers) {
        visibleNumbers = new NoxRawCollint();
    }
    visibleNumbers->RemoveAll();
    for (int position = 1; position <= _layers.Size(); ++position) {
        if (IsShown(position)) {
            visibleNumbers->Append(_layers[position]->GetNumber());
        }
    }
    return S_OK;
}
