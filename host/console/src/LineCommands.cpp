/*
 * Finds the first word of a line in a constant table and runs the function of that row, once the
 * number of arguments fits the row's bounds. The functions act on the user, the session and the
 * journal of the LineContext and print to its output. Arguments that do not fit the usage raise
 * WrongUsage, which RunLineCommand turns into a HostError with the row's synopsis; other refusals
 * throw HostError themselves. The same table feeds the help, so a new line takes one row and its
 * function.
 */
#include "LineCommands.h"

#include "HostError.h"
#include "ModelObject.h"
#include "Nox3DViewpoint.h"
#include "NoxApplyFilter.h"
#include "NoxCSO.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgLayout.h"
#include "NoxDlgNotify.h"
#include "NoxDocument.h"
#include "NoxFile.h"
#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxImageSupport.h"
#include "NoxInteraction.h"
#include "NoxJournal.h"
#include "NoxLayerNumber.h"
#include "NoxLayersFilter.h"
#include "NoxLgr.h"
#include "NoxNavigation3DViewer.h"
#include "NoxPixelImage.h"
#include "NoxScopeGuard.h"
#include "NoxSettingRepository.h"
#include "NoxTaskController.h"
#include "NoxUnicodeString.h"
#include "NoxVR.h"
#include "NoxVRLauncher.h"
#include "NoxViewer.h"
#include "NoxViewpointEditor.h"
#include "NoxVisDefaults.h"
#include "NoxVrml.h"
#include "Png.h"
#include "Reports.h"
#include "Require.h"
#include "ScriptCalls.h"
#include "ShapesTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace orbex {
namespace {

/// Thrown by a command whose arguments are not those of its usage.
struct WrongUsage {};

/// The export versions of VRML.
constexpr int kVrml1 = 1;
constexpr int kVrml2 = 2;

NoxDocument& GetDocument(const LineContext& context) {
    return *context.user.GetEditor().GetDocument();
}

// The match is exact, so "On" or "1" is wrong usage and is not read as off.
bool ParseSwitch(std::string_view word) {
    if (word != "on" && word != "off") {
        throw WrongUsage();
    }
    return word == "on";
}

/// Takes the leading "+shift" and "+ctrl" off the arguments.
NoxModifiers TakeModifiers(Words& arguments) {
    // The span is the caller's own and is narrowed in place: "+ctrl +shift Frame/Plate" sets both
    // bits and leaves one word. A modifier given twice changes nothing, and one that follows
    // another word stays an argument.
    NoxModifiers modifiers = 0;
    for (; !arguments.empty() && (arguments[0] == "+shift" || arguments[0] == "+ctrl");
         arguments = arguments.subspan(1)) {
        modifiers |= arguments[0] == "+shift" ? User::kShift : User::kControl;
    }
    return modifiers;
}

// The gesture is a template argument, so each table row gets a plain function of its own. Those
// rows set no bounds on the count, as modifiers take up words; the one place is checked here,
// after they are gone.
template <void (User::*kGesture)(const Place&, NoxModifiers)>
void Point(LineContext& context, Words arguments) {
    const NoxModifiers modifiers = TakeModifiers(arguments);
    if (arguments.size() != 1) {
        throw WrongUsage();
    }
    (context.user.*kGesture)(arguments[0], modifiers);
}

void Drag(LineContext& context, Words arguments) {
    const NoxModifiers modifiers = TakeModifiers(arguments);
    // A drag needs a place to press and a place to release; those between them are passed through
    // in order.
    if (arguments.size() < 2) {
        throw WrongUsage();
    }
    context.user.Drag({arguments.begin(), arguments.end()}, modifiers);
}

// The row admits two or three words, so one modifier at most fits beside the two places.
void Navigate(LineContext& context, Words arguments) {
    const NoxModifiers modifiers = TakeModifiers(arguments);
    if (arguments.size() != 2) {
        throw WrongUsage();
    }
    context.user.Navigate(arguments[0], arguments[1], modifiers);
}

void AddType(LineContext&, Words arguments) {
    // A single false stands for a name in use and for an unknown supertype, so the message has to
    // name both.
    if (!AddShapesType(arguments[0], arguments.size() > 1 ? arguments[1] : "")) {
        throw HostError("the name " + Quote(arguments[0]) + " is taken, or the supertype is unknown");
    }
}

// The new object gets its alias and type and passes the checks before it is inserted, so one that
// is refused never becomes a child. The type is set before the search for faults, which would
// otherwise judge the object without it.
void AddObject(LineContext& context, Words arguments) {
    const NoxHandle<ModelObject> object = ModelObject::Create(arguments[1]);
    if (!object) {
        throw HostError("unknown kind of object " + Quote(arguments[1]));
    }
    object->SetAlias(arguments[2]);
    if (arguments.size() > 3) {
        object->SetTypeName(arguments[3]);
    }
    if (const std::optional<std::string> fault = FindTypeFault(*object)) {
        throw HostError(*fault);
    }
    // What a file cannot hold would be saved, and then not open.
    const NoxHandle<NoxPathElement> path = context.user.GetPath(arguments[0]);
    auto* const father = NoxCast<ModelObject>(path->GetLeaf());
    // A leaf that is no ModelObject leaves father null. It passes this test, which needs a father
    // to compare with, and is refused below as unable to take a child.
    if (father && !object->FitsIn(father)) {
        throw HostError(Quote(object->GetKind()) + " cannot be a child of " + Quote(father->GetKind()));
    }
    const NoxInteraction interaction;
    // The order matters: a null father and a path that is too long are ruled out before
    // InsertChild runs. A path of exactly kMaxDepth elements still takes a child.
    if (!father || path->GetSize() > ModelObject::kMaxDepth || !father->InsertChild(object)) {
        throw HostError(Quote(arguments[0]) + " cannot take a child");
    }
}

// The modifiers stand between the action and the path, as in "click +ctrl Frame/Plate", so the
// action is taken off first. For expand and collapse they are read but have no effect.
void OperateNode(LineContext& context, Words arguments) {
    const std::string& action = arguments[0];
    arguments = arguments.subspan(1);
    const NoxModifiers modifiers = TakeModifiers(arguments);
    if (arguments.size() != 1) {
        throw WrongUsage();
    }
    if (action == "click") {
        context.user.ClickNode(arguments[0], modifiers);
    } else if (action == "rclick") {
        context.user.RightClickNode(arguments[0], modifiers);
    } else if (action == "expand" || action == "collapse") {
        context.user.ExpandNode(arguments[0], action == "expand");
    } else {
        throw WrongUsage();
    }
}

/// Rests the pointer on a widget, and prints the tip that then shows.
void Hover(LineContext& context, Words arguments) {
    const NoxDialog& widget = context.user.GetWidget(arguments[0]);
    // A pointer cannot rest on what is not shown, so a hidden widget is an error here and not an
    // empty tip.
    if (!widget.IsShown()) {
        throw HostError("the widget " + Quote(arguments[0]) + " is hidden");
    }
    context.output << widget.GetShortHelp() << '\n';
}

void PressKey(LineContext& context, Words arguments) {
    if (arguments[0] != "escape") {
        throw WrongUsage();
    }
    context.user.PressEscape();
}

/// Three finite numbers, X Y Z.
NoxMathVector ParseVector(Words words) {
    // The caller must pass at least three words; both callers do so by checking for four
    // arguments, the action included. Infinity and NaN are refused as well, since they would spoil
    // the position built from them.
    NoxMathVector vector;
    for (std::size_t i = 0; i < 3; ++i) {
        double value = 0;
        if (!NoxUnicodeString(words[i]).ConvertToNum(value) || !std::isfinite(value)) {
            throw HostError("not a number: " + Quote(words[i]));
        }
        vector[static_cast<int>(i)] = value;
    }
    return vector;
}

/// The space mouse: an increment or a position that shifts by X Y Z, or the rest that ends a motion.
void FeedDevice(LineContext&, Words arguments) {
    // These sixteen values are a 4x4 identity matrix with the translation in elements 12 to 14, so
    // "increment 0 0 5" changes element 14 alone, to 5.
    NoxVRValues values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::string_view kind = arguments[0];
    if (kind == "rest" && arguments.size() == 1) {
        // The line does not say which kind of motion it ends, so the unshifted matrix is posted as
        // both events.
        NoxVRManager::Post("INCREMENT_EVENT", values);
        NoxVRManager::Post("POSITION_EVENT", values);
        return;
    }
    // Four arguments are the kind and its three numbers. A "rest" with numbers after it gets here
    // too, and is refused.
    if ((kind != "increment" && kind != "position") || arguments.size() != 4) {
        throw WrongUsage();
    }
    constexpr std::size_t kTranslation = 12;
    const NoxMathVector shift = ParseVector(arguments.subspan(1));
    for (std::size_t i = 0; i < 3; ++i) {
        values[kTranslation + i] = static_cast<float>(shift[static_cast<int>(i)]);
    }
    NoxVRManager::Post(kind == "increment" ? "INCREMENT_EVENT" : "POSITION_EVENT", values);
}

/// The 3D pointer of the current viewer: its button pressed or released, or the pointer moved, at X Y Z of the model.
/// Picking with it starts when it is first pressed there, as the application starts it.
void FeedPointer(LineContext& context, Words arguments) {
    const std::string_view action = arguments[0];
    const bool placed = action == "press" || action == "move";
    // "press 1 2 3" and "move 1 2 3" have four words and "release" has one. An unknown action is
    // not placed and is not release, so it fails whatever its count.
    if (!(placed ? arguments.size() == 4 : action == "release" && arguments.size() == 1)) {
        throw WrongUsage();
    }
    auto* const viewer = NoxCast<NoxNavigation3DViewer>(&context.user.GetViewer());
    Nox3DPicking& picking = Require(viewer, "the current viewer has no 3D pointer").Get3DPicking();
    // Picking is started by a press alone. A move or release before the first press does not start
    // it, and is refused below unless the button is down.
    if (action == "press" && !picking.IsRunning() && !picking.Start3DPicking()) {
        throw HostError("the 3D pointer is not connected");
    }
    const bool wasPressed = picking.IsPointerPressed();
    // A press needs the button up, while a move and a release need it down. With the button down,
    // "press" compares true with true and fails; with it up, "move" compares false with false and
    // fails.
    if (wasPressed == (action == "press")) {
        throw HostError(wasPressed ? "the 3D pointer's button is pressed already"
                                   : "the 3D pointer's button is not pressed");
    }
    // A release has no position; the zero vector only fills the pose, which ReleasePointer is not
    // given.
    const NoxMathTransformation pose(placed ? ParseVector(arguments.subspan(1)) : NoxMathVector());
    const NoxInteraction interaction;
    const bool sent = action == "press"  ? picking.PressPointer(pose)
                      : action == "move" ? picking.MovePointer(pose)
                                         : picking.ReleasePointer();
    if (!sent) {
        throw HostError("nothing follows the 3D pointer");
    }
}

/// What the Undo and Redo menus would show: the title of the step that each would run, or nothing.
void PrintUndoMenu(LineContext& context, Words) {
    const NoxDiaNoEngine& engine = *context.user.GetEditor().GetNoEngine();
    context.output << "undo=" << engine.GetNextUndoTitle() << '\n' << "redo=" << engine.GetNextRedoTitle() << '\n';
}

/// The navigation mode of the current viewer's 3D viewpoint editor, as the application sets it.
void SetNavigationMode(LineContext& context, Words arguments) {
    const std::optional<int> mode = ParseInteger(arguments[0]);
    // Only negative numbers and words that are no integer are stopped here; an upper bound is left
    // to the editor.
    if (!mode || *mode < 0) {
        throw WrongUsage();
    }
    const Nox3DViewpoint* const camera = context.user.GetViewer().GetMain3DViewpoint();
    // A viewer without a 3D viewpoint and an editor of another class both end in a null editor,
    // and so in the one message below.
    auto* const editor = camera ? NoxCast<NoxBasic3DViewpointEditor>(camera->GetEditor()) : nullptr;
    Require(editor, "the current window has no 3D view with a navigation mode").SetNavigationMode(*mode);
}

void Start(LineContext& context, Words arguments) {
    // A missing second word is passed as nullopt, not as an empty string, so that the two can be
    // told apart.
    context.user.Start(arguments[0],
                       arguments.size() > 1 ? std::optional<std::string_view>(arguments[1]) : std::nullopt);
}

void QueueAnswer(LineContext&, Words arguments) {
    const std::optional<NoxDlgNotify::Answer> answer = NoxDlgNotify::ParseAnswer(arguments[0]);
    if (!answer) {
        throw WrongUsage();
    }
    NoxDlgNotify::QueueAnswer(*answer);
}

/// The display on which windows open, and whether its system's controls need more room.
void SetScreen(LineContext&, Words arguments) {
    NoxDlgScreen& screen = NoxDlgScreen::Get();
    int width = 0;
    int height = 0;
    // The whole line is checked before the screen is touched, so a wrong one leaves the old size
    // in place. Zero and negative sizes are wrong usage, and so is a third word other than
    // "roomy".
    if (!NoxUnicodeString(arguments[0]).ConvertToNum(width) || !NoxUnicodeString(arguments[1]).ConvertToNum(height) ||
        width <= 0 || height <= 0 || (arguments.size() == 3 && arguments[2] != "roomy")) {
        throw WrongUsage();
    }
    screen.width = width;
    screen.height = height;
    // Set on each call: "1280 1024 roomy" turns it on, and a later "1280 1024" turns it off again.
    screen.isWindows7 = arguments.size() == 3;
}

/// The statuses of the next light-weight reads, or the results of the next writes, as a failing disk or a reader of
/// another version would give them.
void ForceLgr(LineContext&, Words arguments) {
    std::vector<int> values;
    // Word 0 chooses between reads and writes, so the numbers begin at 1. All are parsed before a
    // list is handed over, so one bad number forces nothing; with no number at all the list is
    // empty.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        int value = 0;
        if (!NoxUnicodeString(arguments[index]).ConvertToNum(value)) {
            throw WrongUsage();
        }
        values.push_back(value);
    }
    if (arguments[0] == "read") {
        NoxForceLgrReadStatuses(values);
    } else if (arguments[0] == "write") {
        NoxForceLgrWriteResults(values);
    } else {
        throw WrongUsage();
    }
}

// The application's display option: with it off, an object is drawn either opaque or half transparent.
void SwitchTransparency(LineContext&, Words arguments) {
    if (arguments[0] != "on" && arguments[0] != "off") {
        throw WrongUsage();
    }
    NoxSetTransparencyMode(arguments[0] == "on" ? 1 : 0);
}

void PrintSelection(LineContext& context, Words) {
    for (const std::string& names : context.user.GetSelection()) {
        context.output << names << '\n';
    }
}

// Writing and saving are separate steps that can each fail. The first gives its reason, the second
// only a result. When saving fails, nothing here takes the written value back.
void WriteSetting(NoxSettingRepository& repository, const std::string& key, const std::string& value) {
    const NoxInteraction interaction;
    if (NoxUnicodeString reason; Failed(repository.WriteSettingAsText(key, value, reason))) {
        throw HostError(reason.Str());
    }
    if (Failed(repository.SaveRepository())) {
        throw HostError("the setting " + Quote(key) + " could not be saved");
    }
}

// As another library applies a filter: by name and contents, in the current document.
void ApplyFilter(LineContext& context, Words arguments) {
    // The words after the name are joined again, so a query such as layer=1 + layer=5 can be typed
    // without quotes.
    const NoxUnicodeString contents = JoinWords(arguments.subspan(1));
    if (Succeeded(NoxApplyFilter(arguments[0], contents, context.user.GetEditor().GetDocument(), 0))) {
        return;
    }
    // The contents are examined only after the filter has failed, to choose the reason: a valid
    // query puts the blame on the document, an invalid one on the text.
    const std::string reason = NoxLayersFilter::IsValidContents(contents)
                                   ? "this document keeps no filters"
                                   : Quote(contents) + " is no query of layers, such as \"layer=1 + layer=5\"";
    throw HostError("the filter " + Quote(arguments[0]) + " could not be applied: " + reason);
}

/// Makes the layer in the document's list unless it is there, as the current-layer combo makes a number typed into it.
void MakeLayer(NoxDocument* document, int number) {
    const auto layers = NoxQuery<NoxIDocumentLayersDefinition>(document);
    // Without a layer list there is nothing to add to. The caller learns of it when the current
    // layer, read back, is not the one asked for.
    if (!layers) {
        return;
    }
    // Starts out null, and that is the whole test: it stays null when the list has no such number,
    // and only then is a layer added, so an existing one is not doubled.
    NoxLayer* layer = nullptr;
    layers->GetLayerFromNumber(number, layer);
    if (!layer) {
        layers->AddLayer(layer, number, {}, {});
    }
}

// As the application makes a layer current, which the visualization filter then keeps: a number, or "none". A layer
// that objects carry is made current whether or not the document's list holds it yet.
void SetCurrentLayer(LineContext& context, Words arguments) {
    constexpr unsigned kNone = NoxLayerNumber::GetNoneLayerNumber();
    // "none" becomes a number at once, so one path serves both. The check below lets that number
    // through beside the range from 0 to the maximum.
    const std::optional<int> number = arguments[0] == "none" ? std::optional<int>(kNone) : ParseInteger(arguments[0]);
    if (!number || *number < 0 ||
        (*number > static_cast<int>(NoxLayerNumber::GetMaxLayerNumber()) && *number != static_cast<int>(kNone))) {
        throw WrongUsage();
    }
    const auto layer = static_cast<unsigned>(*number);
    // Tried first without touching the list. If ".layer 7" finds 7 current afterwards, nothing is
    // made; if not, 7 is added to the list and set again. No layer is made for "none".
    NoxSetLayer(layer, true);
    if (NoxGetLayer() != layer && layer != kNone) {
        // The layer joins the list and becomes current in one write of the stored layers.
        const NoxSettingSaveBatch oneReplacement;
        MakeLayer(context.user.GetEditor().GetDocument(), *number);
        NoxSetLayer(layer, true);
    }
    // The layer is read back, since NoxSetLayer is not asked for a result. This catches a document
    // without a list as well as a layer that could not be made.
    if (NoxGetLayer() != layer) {
        throw HostError("this document keeps no layer " + arguments[0]);
    }
}

/// A copy in the format of the file's extension; a VRML one in the version asked for, 1 (VRML 1.0) or 2 (VRML 2.0),
/// for this export alone, as the user would choose it in the export's options.
void Export(LineContext& context, Words arguments) {
    std::optional<int> version;
    if (arguments.size() > 1) {
        version = ParseInteger(arguments[1]);
        if (!version || (*version != kVrml1 && *version != kVrml2)) {
            throw WrongUsage();
        }
        // The extension is compared in lower case, so "PLATE.WRL" may have a version too. For
        // other formats a version is an error, as it would have no effect.
        if (NoxUnicodeString(GetFileExtensionName(arguments[0])).ToLower() != "wrl") {
            throw HostError("only a .wrl export has a version");
        }
    }
    // The version is a setting shared beyond this call. It is read when the guard is made, so the
    // guard must come before the change below; it then restores the old value even if the export
    // throws.
    const NoxScopeGuard restore([kept = NoxGetVrmlExportVersion()] { NoxSetVrmlExportVersion(kept); });
    if (version) {
        NoxSetVrmlExportVersion(*version);
    }
    context.session.Export(GetDocument(context), arguments[0]);
}

/// A value is typed as `.dialog` shows it: "\n" stands for a line break.
void SetWidget(LineContext& context, Words words) {
    // The words are joined first, so a value with blanks needs no quotes. Then the two typed
    // characters, backslash and n, become one line break.
    NoxUnicodeString value = JoinWords(words.subspan(1));
    value.ReplaceAll("\\n", "\n");
    context.user.SetWidget(words[0], value);
}

void AccessSetting(LineContext& context, Words arguments) {
    NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(arguments[0]);
    const std::string& key = arguments[1];
    if (!repository) {
        throw HostError(Quote(arguments[0]) + " cannot name a repository");
    }
    // A third word decides between writing and reading: "REPOSITORY KEY" prints the value, and
    // "REPOSITORY KEY a b" writes both words as one value. Reading a setting that does not exist
    // is an error, not an empty line.
    if (const Words value = arguments.subspan(2); !value.empty()) {
        WriteSetting(*repository, key, JoinWords(value));
    } else if (const std::optional<NoxUnicodeString> text = repository->ReadSettingAsText(key)) {
        context.output << *text << '\n';
    } else {
        throw HostError("there is no setting " + Quote(key) + " in " + Quote(arguments[0]));
    }
}

void ControlJournal(LineContext& context, Words arguments) {
    // Tested before ParseSwitch, which would reject the word. With nothing recorded yet it prints
    // nothing.
    if (arguments[0] == "show") {
        context.output << (context.journal ? context.journal->GetText() : "");
    } else if (!ParseSwitch(arguments[0])) {
        // Recording stops, but the context still holds its journal, so "show" works after "off".
        NoxIExecLogEnv::SetJournal(nullptr);
    } else if (!NoxIExecLogEnv::GetJournal()) {
        // Reached only when no journal is set, so a second "on" lets the recording go on. An "on"
        // after an "off" starts an empty journal, and the one kept until then is let go.
        context.journal = std::make_shared<NoxJournal>();
        NoxIExecLogEnv::SetJournal(context.journal);
    }
}

void TakeSnapshot(LineContext& context, Words arguments) {
    // Checked before a picture is taken. The case of the extension does not matter, so "View.PNG"
    // is accepted.
    if (!NoxUnicodeString(arguments[0]).ToLower().EndsWith(".png")) {
        throw WrongUsage();
    }
    if (arguments.size() > 1) {
        // A second argument names a viewer, which is pictured alone; without it the current window
        // is. A widget that is no viewer is refused.
        auto* const viewer = NoxCast<NoxViewer>(NoxDialog::FindWidget(arguments[1]));
        WritePng(*NoxTakeSnapshot(Require(viewer, "there is no viewer " + Quote(arguments[1])).GetSupport()),
                 arguments[0]);
        return;
    }
    WritePng(*context.user.GetWindow().TakeSnapshot(), arguments[0]);
}

// Declared ahead because the table below names it, while its body walks through that table.
void PrintHelp(LineContext& context, Words);

// One row of the table. The bounds count the words after the name, modifiers included, so
// functions that take modifiers have to check again once those are removed.
struct LineCommand {
    std::string_view name;
    std::string_view usage;
    std::string_view purpose;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    // A plain function pointer, which a lambda converts to only if it captures nothing. What a
    // line must remember for a later one therefore goes into the LineContext.
    void (*run)(LineContext& context, Words arguments);

    // Gives ".open FILE", or just ".close" without a trailing blank when the usage is empty. Both
    // the help and the usage error show it.
    std::string GetSynopsis() const { return std::string(name).append(usage.empty() ? "" : " ").append(usage); }
};

// As an upper bound it switches the check off, for no count can exceed the largest size_t.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// clang-format off
constexpr LineCommand kLineCommands[] = {
    {".open", "FILE", "open a document", 1, 1,
     [](LineContext& context, Words arguments) { context.session.Open(arguments[0]); }},
    {".close", "", "close the current document", 0, 0,
     [](LineContext& context, Words) { context.session.Close(context.user.GetEditor()); }},
    {".save", "", "write it to its file", 0, 0,
     [](LineContext& context, Words) { context.session.Save(GetDocument(context)); }},
    {".save-as", "FILE", "write it to another file, which becomes its own", 1, 1,
     [](LineContext& context, Words arguments) { context.session.SaveAs(GetDocument(context), arguments[0]); }},
    {".export", "FILE [1|2]", "write a copy in the format of the extension; VRML 1.0 or 2.0 (the default) for .wrl",
     1, 2, Export},
    {".lgr-force", "read|write [N...]", "make the next light-weight reads give these statuses, or the writes answer these",
     1, kAny, ForceLgr},
    {".transparency", "on|off", "draw opacities as they are, or only opaque and half transparent", 1, 1,
     SwitchTransparency},
    {".add", "PATH KIND NAME [TYPE]", "add an object below another", 3, 4, AddObject},
    {".add-type", "NAME [SUPERTYPE]", "add a type to the workbench Shapes", 1, 2, AddType},

    {".click", "MODS PLACE", "click in the current viewer, or in VIEWER:X,Y", 0, kAny, Point<&User::Click>},
    {".dblclick", "MODS PLACE", "double-click", 0, kAny, Point<&User::DoubleClick>},
    {".rclick", "MODS PLACE", "click the right button", 0, kAny, Point<&User::RightClick>},
    {".move", "MODS PLACE", "move the pointer", 0, kAny, Point<&User::Move>},
    {".drag", "MODS PLACE PLACE...", "press, move through each place, release", 0, kAny, Drag},
    {".down", "MODS PLACE", "press the button and hold it: .move drags, .up releases", 0, kAny,
     Point<&User::PressButton>},
    {".up", "MODS PLACE", "release the button", 0, kAny, Point<&User::ReleaseButton>},
    {".navigate", "MODS PLACE PLACE", "drag with the middle button: turn the view, or slide it with +ctrl", 2, 3,
     Navigate},
    {".node", "ACTION MODS PATH", "click, rclick, expand or collapse a node of the tree", 2, kAny, OperateNode},
    {".key", "escape", "press a key", 1, 1, PressKey},
    {".navigation", "MODE", "set the 3D view's navigation mode: 0 turns only, 2, 5 and 9 slide only, 1 both", 1, 1,
     SetNavigationMode},
    {".device", "increment|position X Y Z, or rest", "move the space mouse, or let it go", 1, 4, FeedDevice},
    {".pointer", "press|move X Y Z, or release", "press the 3D pointer's button there, move the pointer, release it", 1,
     4, FeedPointer},

    {".start", "CLASS [ARGUMENT]", "start a command by its class, or by its header", 1, 2, Start},
    {".undo", "", "undo one step", 0, 0, [](LineContext& context, Words) { context.user.Undo(); }},
    {".redo", "", "redo one step", 0, 0, [](LineContext& context, Words) { context.user.Redo(); }},
    {".undo-menu", "", "print the titles of the steps that undo and redo would run", 0, 0, PrintUndoMenu},

    {".dialog", "", "print every open dialog, menu and toolbar", 0, 0,
     [](LineContext& context, Words) { ReportDialogs(context.output); }},
    {".press", "NAME", "press a widget", 1, 1,
     [](LineContext& context, Words arguments) { context.user.PressWidget(arguments[0]); }},
    {".hover", "NAME", "rest the pointer on a widget: print its tip", 1, 1, Hover},
    {".set", "NAME VALUE", "give a widget a value; \\n in it is a line break", 2, kAny, SetWidget},
    {".screen", "WIDTH HEIGHT [roomy]", "set the size of the screen, and whether its controls need more room", 2, 3,
     SetScreen},
    {".answer", "ok|yes|no", "queue the answer to the next blocking box", 1, 1, QueueAnswer},
    {".interrupt", "", "press Interrupt in the next progress task", 0, 0,
     [](LineContext&, Words) { NoxTaskController::QueueInterruption(); }},

    {".selection", "", "print the selected paths", 0, 0, PrintSelection},
    {".count", "", "print their number", 0, 0,
     [](LineContext& context, Words) { context.output << context.user.GetEditor().GetCSO()->GetSize() << '\n'; }},
    {".status", "", "print the status line", 0, 0,
     [](LineContext& context, Words) { context.output << context.user.GetStatus() << '\n'; }},
    {".tree", "[VIEWER]", "print the tree as it is shown, with its marks; that of a dialog's viewer", 0, 1,
     [](LineContext& context, Words arguments) {
         // Without an argument this is the tree of the current user; with one, that of the named
         // viewer, for which no user is needed.
         ReportTree(context.output, arguments.empty() ? context.user.GetTree() : User::GetTree(arguments[0]));
     }},
    {".show", "PATH", "print an object's graphic properties and place", 1, 1,
     [](LineContext& context, Words arguments) { ReportObject(context.output, *context.user.GetPath(arguments[0])); }},
    {".camera", "", "print the camera", 0, 0,
     [](LineContext& context, Words) { ReportCamera(context.output, context.user.GetViewer()); }},
    {".compass", "", "print the compass", 0, 0,
     [](LineContext& context, Words) { ReportCompass(context.output, context.user.GetEditor()); }},
    {".snapshot", "FILE.png [VIEWER]", "write a picture of the current window, or of a dialog's viewer", 1, 2,
     TakeSnapshot},

    {".setting", "REPOSITORY KEY [VALUE]", "read or write a setting", 2, kAny, AccessSetting},
    {".filter", "NAME CONTENTS", "apply a layer filter to the current document, as another library does", 2, kAny,
     ApplyFilter},
    {".layer", "NUMBER|none", "make a layer current, as the application does, making it in the document if need be", 1,
     1, SetCurrentLayer},
    {".call", "CONTROLLER METHOD [VALUE]", "call the Search, Tree or General settings as a script does", 2, kAny,
     [](LineContext& context, Words words) { CallController(context.output, words[0], words[1], words.subspan(2)); }},
    {".journal", "on|off|show", "record a macro, stop, or print it", 1, 1, ControlJournal},
    {".timer", "on|off", "print the time that each later line takes", 1, 1,
     [](LineContext& context, Words arguments) { context.timesLines = ParseSwitch(arguments[0]); }},
    {".print", "TEXT", "print the text", 0, kAny,
     [](LineContext& context, Words arguments) { context.output << JoinWords(arguments) << '\n'; }},
    {".help", "", "print this text", 0, 0, PrintHelp},
    {".quit", "", "read no further line", 0, 0, [](LineContext& context, Words) { context.quits = true; }},
};
// clang-format on

void PrintHelp(LineContext& context, Words) {
    constexpr std::size_t kPurposeColumn = 34;
    for (const LineCommand& command : kLineCommands) {
        std::string synopsis = command.GetSynopsis();
        // Pads to the column but keeps at least one blank: ".close" is filled up to 34 characters,
        // while the 41 of the .device synopsis grow to 42 and push their purpose to the right.
        synopsis.resize(std::max(synopsis.size() + 1, kPurposeColumn), ' ');
        context.output << synopsis << command.purpose << '\n';
    }
    // The raw string begins with a line break, which leaves an empty line after the list, and ends
    // with one, so the headers start on their own line.
    context.output << R"(
A PATH is the names of objects from the root, such as Frame/Plate; double quotes keep a word with blanks whole.
A PLACE is a PATH, or X,Y in pixels from the top left, or @NAME for a manipulator. MODS are any of +shift and +ctrl.
The compass's manipulators: @DockHandle @PointHandle @XRotationAxis @YRotationAxis @ZRotationAxis @XYPlanHandle
  @YZPlanHandle @ZXPlanHandle @XYArcHandle @YZArcHandle @ZXArcHandle @XBaseTranslation @YBaseTranslation @XAnnot
  @YAnnot @ZAnnot @XYTransHandle
".press View" opens the View menu.
A line that starts with # is a comment. Any other is typed into the power input:
  n:Ball*    t:Rod,all    Shapes.Box.Holes>3    t:Box - n:Lid    t:Sphere,sel    c:Select

Command headers:
)";
    ReportHeaders(context.output);
}

} // namespace

void RunLineCommand(LineContext& context, Words words) {
    // Needs at least one word, which a line that starts with a dot provides. The name must match
    // in full, dot and case included; there are no abbreviations.
    const auto command = std::ranges::find(kLineCommands, words[0], &LineCommand::name);
    if (command == std::end(kLineCommands)) {
        throw HostError("unknown line " + Quote(words[0]) + "; .help lists the lines");
    }
    try {
        const Words arguments = words.subspan(1);
        // Done before the call because the functions index their arguments up to the row's minimum
        // unchecked. A lone ".open" has 0 arguments where 1 is needed, and ends as "usage: .open
        // FILE".
        if (arguments.size() < command->fewestArguments || arguments.size() > command->mostArguments) {
            throw WrongUsage();
        }
        command->run(context, arguments);
    } catch (const WrongUsage&) {
        // WrongUsage has no base class, so the handlers for NoxError and std::exception around a
        // line would not catch it; it must not leave this function. A HostError thrown by the
        // command passes through unchanged.
        throw HostError("usage: " + command->GetSynopsis());
    }
}

} // namespace orbex
