/*
 * Writes the state of the running application as text: "key=value" lines for an object, the camera
 * and the compass, and one line per item for the tree, the dialogs and the command headers. Where
 * an object's properties, the 3D view or the compass is missing, HostError is thrown before the
 * first character is written. Numbers of the model and the camera go through Format, and nested
 * items are indented by kIndentation for each level.
 */
#include "Reports.h"

#include "HostError.h"
#include "ModelObject.h"
#include "Nox3DCustomRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DViewpoint.h"
#include "NoxCommandHeader.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgMenu.h"
#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxGliderAgent.h"
#include "NoxGliderHandle.h"
#include "NoxGraphViewer.h"
#include "NoxLayerNumber.h"
#include "NoxPathElement.h"
#include "NoxViewer.h"
#include "User.h"
#include "Words.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orbex {
namespace {

constexpr int kDecimals = 6;
constexpr std::size_t kIndentation = 2;

/// Rounded, so that what is printed does not depend on the last bits of a computation.
std::string Format(double value) {
    // Trailing zeros go first, then a bare point: 1.5 passes from "1.500000" to "1.5", and 100
    // from "100.000000" through "100." to "100". The point stops the first step from eating the
    // zeros of a whole number. A tiny negative value ends as "-0", which is printed as "0".
    std::string text = NoxUnicodeString::FromFixed(value, kDecimals).Str();
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string Format(const NoxMathVector& vector) {
    return Format(vector.x) + ',' + Format(vector.y) + ',' + Format(vector.z);
}

// Collects the properties in one values object, then prints a line only for those that can be read
// back from it. A missing key therefore means that the property was not given, not that it is 0.
void ReportGraphicProperties(std::ostream& output, NoxIVisProperties& properties, const NoxPathElement& path) {
    NoxVisPropertiesValues values;
    for (const NoxVisPropertyType type : {NoxVPColor, NoxVPLayer, NoxVPShow, NoxVPOpacity, NoxVPWidth, NoxVPLineType,
                                          NoxVPSymbol, NoxVPPick, NoxVPLowInt}) {
        properties.GetProperties(values, type, path);
    }
    if (unsigned red = 0, green = 0, blue = 0; Succeeded(values.GetColor(red, green, blue))) {
        output << "color=" << red << ',' << green << ',' << blue << '\n';
    }
    if (const std::optional<unsigned> layer = values.Get(NoxVPLayer)) {
        // A number above the highest layer number stands for no layer.
        output << "layer=" << (*layer > NoxLayerNumber::GetMaxLayerNumber() ? "none" : std::to_string(*layer)) << '\n';
    }
    if (NoxShowAttribut show{}; Succeeded(values.GetShowAttr(show))) {
        output << "hidden=" << NoxIsHidden(show) << '\n';
    }
    // These properties are plain numbers and share one loop; a new one must also be added to the
    // types requested above, or its line would never appear.
    constexpr std::pair<const char*, NoxVisPropertyType> kNumbers[] = {
        {"opacity", NoxVPOpacity}, {"weight", NoxVPWidth},  {"dashed", NoxVPLineType},
        {"symbol", NoxVPSymbol},   {"pickable", NoxVPPick}, {"dimmed", NoxVPLowInt},
    };
    for (const auto& [key, type] : kNumbers) {
        if (const std::optional<unsigned> value = values.Get(type)) {
            output << key << '=' << *value << '\n';
        }
    }
}

/// Whether the widget is one of those that are listed, and not part of the frame around them.
bool IsDialogOrMenu(const NoxDialog& widget) {
    // The frame test limits only the plain windows: a menu or a toolbar is listed whatever else it
    // is.
    const bool isFrame = NoxCast<NoxDlgDocument>(&widget) || NoxCast<NoxFrmWindow>(&widget);
    return NoxCast<NoxDlgMenu>(&widget) || NoxCast<NoxDlgToolbar>(&widget) ||
           (NoxCast<NoxDlgWindow>(&widget) && !isFrame);
}

// Works on its own copy of the text. A line break becomes a backslash and an "n", which keeps one
// item on one line of the report.
std::string QuoteOnOneLine(NoxUnicodeString text) {
    text.ReplaceAll("\n", "\\n");
    return Quote(text);
}

void ReportWidgetLine(std::ostream& output, const NoxDialog& widget) {
    output << widget.GetKind() << ' ' << Quote(widget.GetName());
    // The title is left out when it would only repeat the name.
    if (widget.GetTitle() != widget.GetName()) {
        output << " title=" << QuoteOnOneLine(widget.GetTitle());
    }
    if (const std::optional<NoxUnicodeString> value = widget.GetValueText()) {
        output << " value=" << QuoteOnOneLine(*value);
    }
    if (widget.GetSensitivity() != NoxDialog::Sensitivity::Sensitive) {
        // Sensitivity has more than two states: a widget that is not fully sensitive but still
        // answers IsSensitive is "mixed".
        output << (widget.IsSensitive() ? " mixed" : " insensitive");
    }
    output << '\n';
}

/// `depth` is nothing until a dialog or a menu is met.
void ReportWidget(std::ostream& output, const NoxDialog& widget, std::optional<std::size_t> depth) {
    // A widget that is not shown hides its whole subtree from the report, even parts that are
    // shown themselves.
    if (!widget.IsShown()) {
        return;
    }
    // Until a dialog or menu is met, widgets are walked through without a line. The first one met
    // is printed at the margin and gives its parts depth 1, so they start 2 spaces in; from there
    // on each shown widget gets a line.
    if (depth || IsDialogOrMenu(widget)) {
        const std::string margin(depth.value_or(0) * kIndentation, ' ');
        ReportWidgetLine(output << margin, widget);
        for (const NoxUnicodeString& line : widget.GetLineTexts()) {
            output << margin << std::string(kIndentation, ' ') << "line " << QuoteOnOneLine(line) << '\n';
        }
        depth = depth.value_or(0) + 1;
    }
    // Checked after the page's own line is written, so an unselected tab is listed without its
    // contents.
    if (const auto* const page = NoxCast<NoxDlgTabPage>(&widget); page && !page->IsSelected()) {
        return;
    }
    for (const std::vector<NoxDialog*>& parts : {widget.GetChildren(), widget.GetControls()}) {
        for (const NoxDialog* const part : parts) {
            ReportWidget(output, *part, depth);
        }
    }
}

// The selection marks and the hidden state come from two different interfaces of the node's
// component, and several of them can follow the text on one line.
void ReportNodeLine(std::ostream& output, const NoxGraphViewer& tree, const NoxGraphNode& node) {
    const NoxNodeMark mark = NoxQuery<NoxIGraphNode>(node.GetComponent())->GetMark();
    output << tree.GetShownText(node) << (NoxHasMark(mark, NoxNodeMark::Selected) ? " [selected]" : "")
           << (NoxHasMark(mark, NoxNodeMark::Preselected) ? " [preselected]" : "")
           << (NoxQuery<NoxImplNode>(node.GetComponent())->GetShowLook() ? "" : " [hidden]") << '\n';
}

} // namespace

void ReportObject(std::ostream& output, const NoxPathElement& path) {
    const auto properties = path.FindElement<NoxIVisProperties>();
    if (!properties) {
        throw HostError(Quote(GetPathNames(path)) + " has no graphic properties");
    }
    ReportGraphicProperties(output, *properties, path);
    // Only a ModelObject has a place and a size to print; other objects end with their graphic
    // properties. The turn is left out when it is zero.
    if (const auto* const object = NoxCast<ModelObject>(properties->GetImpl())) {
        output << "at=" << Format(object->GetOffset()) << "\nsize=" << Format(object->GetSize()) << '\n';
        if (!object->GetTurn().IsZero()) {
            output << "turn=" << Format(object->GetTurn()) << '\n';
        }
    }
}

void ReportCamera(std::ostream& output, const NoxViewer& viewer) {
    const Nox3DViewpoint* const camera = viewer.GetMain3DViewpoint();
    if (!camera) {
        throw HostError("the current window has no 3D view");
    }
    // Any projection type other than perspective is printed as "parallel".
    const bool perspective = camera->GetProjectionType() == NoxProjectionType::Perspective;
    output << "eye=" << Format(camera->GetOrigin().AsVector()) << '\n'
           << "target=" << Format(camera->GetTarget().AsVector()) << '\n'
           << "sight=" << Format(camera->GetSightDirection()) << '\n'
           << "up=" << Format(camera->GetUpDirection()) << '\n'
           << "focus=" << Format(camera->GetFocusDistance()) << '\n'
           << "angle=" << Format(camera->GetAngle()) << '\n'
           << "projection=" << (perspective ? "perspective" : "parallel") << '\n'
           << "pixels=" << viewer.GetGraphicSize().width << ',' << viewer.GetGraphicSize().height << '\n';
}

namespace {

// The step types are taken to be the values 0 to 5 of NoxCompassParameterType.
constexpr int kCompassStepCount = 6;

/// Placed, the labels are pictures of their names.
std::string LabelText(const NoxGliderBase& glider, NoxGliderBase::Part label) {
    // GetLabelName counts from the X label, so XLabel itself gives 0.
    return glider.GetLabelName(static_cast<int>(label) - static_cast<int>(NoxGliderBase::Part::XLabel));
}

void ReportCompassSteps(std::ostream& output, NoxGliderAgent& compass) {
    output << "steps=";
    for (int type = 0; type < kCompassStepCount; ++type) {
        // Set anew for each type, so a step that the compass leaves alone is printed as 0 and not
        // as the one before.
        double step = 0;
        compass.GetStepValue(static_cast<NoxCompassParameterType>(type), step);
        output << (type == 0 ? "" : ",") << step;
    }
    output << '\n';
}

/// The texts of a move in progress.
void ReportCompassFeedback(std::ostream& output, const NoxGliderHandle& glider) {
    const std::vector<std::string> texts = glider.GetFeedbackTexts();
    // Without texts there is no "feedback=" line at all, unlike the other keys of the compass.
    if (texts.empty()) {
        return;
    }
    output << "feedback=";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        output << (i == 0 ? "" : ",") << texts[i];
    }
    output << '\n';
}

} // namespace

void ReportCompass(std::ostream& output, const NoxFrmEditor& editor) {
    auto* const compass = NoxCast<NoxGliderAgent>(editor.GetCompass());
    const NoxGliderHandle* const glider = compass ? compass->GetGlider() : nullptr;
    if (!glider) {
        throw HostError("the current document has no compass");
    }
    // Each value has a default before the compass is asked, as the results of these calls are not
    // checked.
    NoxCompassState state{};
    NoxCompassLook look{};
    bool visible = false;
    NoxMathAxis position;
    int plane = 0;
    compass->GetState(&state);
    compass->GetLook(&look);
    compass->GetVisibility(&visible);
    compass->GetPosition(&position);
    compass->GetPrivilegedPlane(&plane);
    using Part = NoxGliderBase::Part;
    // State and look are printed as the numbers of their enumerators, so reordering those would
    // change the report.
    output << "state=" << static_cast<int>(state) << '\n'
           << "visible=" << (visible ? 1 : 0) << '\n'
           << "look=" << static_cast<int>(look) << '\n'
           << "origin=" << Format(position.GetOrigin().AsVector()) << '\n'
           << "directions=" << Format(position.GetDirection(0)) << ';' << Format(position.GetDirection(1)) << ';'
           << Format(position.GetDirection(2)) << '\n'
           << "plane=" << plane << '\n'
           << "labels=" << LabelText(*glider, Part::XLabel) << ',' << LabelText(*glider, Part::YLabel) << ','
           << LabelText(*glider, Part::ZLabel) << '\n';
    ReportCompassSteps(output, *compass);
    ReportCompassFeedback(output, *glider);
}

void ReportTree(std::ostream& output, const NoxGraphViewer& tree) {
    // A stack in place of recursion, so a deep tree does not use up the call stack. Nodes are
    // queued backwards and taken from the end: for roots A and B, where A has the children A1 and
    // A2, the lines come as A, A1, A2, B.
    std::vector<std::pair<const NoxGraphNode*, std::size_t>> pending;
    const auto queue = [&pending](std::span<NoxGraphNode* const> nodes, std::size_t depth) {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            pending.emplace_back(*node, depth);
        }
    };
    queue(tree.GetRootNodes(), 0);
    while (!pending.empty()) {
        // Taken by value, because the entry is popped and the vector grows again before the node's
        // last use.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        ReportNodeLine(output << std::string(depth * kIndentation, ' '), tree, *node);
        queue(node->GetChildren(), depth + 1);
    }
}

void ReportDialogs(std::ostream& output) {
    for (const NoxDialog* const widget : NoxDialog::GetTopLevelWidgets()) {
        // Starts without a depth, so that the frame around the dialogs adds neither lines nor
        // indentation.
        ReportWidget(output, *widget, std::nullopt);
    }
}

void ReportHeaders(std::ostream& output) {
    // Header positions start at 1, so the count itself is the last valid one.
    for (int position = 1; position <= NoxCommandHeader::GetHeaderCount(NoxHeaderGroup::Current); ++position) {
        const NoxCommandHeader& header = *NoxCommandHeader::GetHeaderFromList(position);
        // A header that is not visible is skipped, while one that is visible but cannot be started
        // is kept and marked.
        if (header.IsVisible()) {
            output << "  " << header.GetID() << ' ' << Quote(header.GetTitle())
                   << (header.IsAvailable() ? "\n" : " unavailable\n");
        }
    }
}

} // namespace orbex
