/*
 * Plays the part of someone at the screen: it points, clicks, drags, presses widgets and starts
 * commands, and reads back the selection and the prompt. A gesture takes a Place, from which
 * GetViewerOf gets the viewer and GetPixel the pixel, so both must read the place in the same way.
 * Null results and refused gestures pass through Require and become a HostError with a reason. The
 * state lives in the application's current frame, editor and window, which are looked up anew for
 * each call.
 */
#include "User.h"

#include "HostError.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxCommandHeader.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgDocument.h"
#include "NoxDlgStatusBar.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxIVisProperties.h"
#include "NoxIVisuFilter.h"
#include "NoxInteraction.h"
#include "NoxScopeGuard.h"
#include "NoxViewer.h"
#include "NoxVisManager.h"
#include "NoxVisPropertiesValues.h"
#include "PathNames.h"
#include "Require.h"
#include "Words.h"

namespace orbex {
namespace {

// Before a name, says that the place is a manipulator and not an object of the tree.
constexpr char kManipulatorMark = '@';

NoxApplicationFrame& GetFrame() {
    return Require(NoxApplicationFrame::GetFrame(), "no session is running");
}

// Nothing means that the text is no pixel, not that it is wrong: the caller goes on to read it as
// a name. "235,125" gives x 235 and y 125.
std::optional<NoxPixel> ParsePixel(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> x = ParseInteger(text.substr(0, comma));
    const std::optional<int> y = ParseInteger(text.substr(comma + 1));
    return x && y ? std::optional(NoxPixel{*x, *y}) : std::nullopt;
}

constexpr char kViewerMark = ':';

/// The viewer widget that a place names before a colon, as in "MVWPanelViewer:235,125", and the rest of the place.
std::pair<NoxViewer*, std::string_view> SplitViewer(std::string_view text) {
    // Only the first colon counts, and only if a viewer bears the name before it. Otherwise the
    // text stays whole, so the name of an object may hold a colon.
    const std::size_t colon = text.find(kViewerMark);
    auto* const viewer =
        colon == std::string_view::npos ? nullptr : NoxCast<NoxViewer>(NoxDialog::FindWidget(text.substr(0, colon)));
    return viewer ? std::pair(viewer, text.substr(colon + 1)) : std::pair(viewer, text);
}

// Some commands are created with a number and others with the text itself. For the former, "3" is
// converted and the address of the number is passed on; text that is no number throws before the
// command is created.
void StartClass(std::string_view name, const NoxString* argument) {
    GetFrame().GetApplication().NoteLastCommand(name, argument ? *argument : NoxString());
    NoxCreationArgument given = argument;
    // Declared outside the block below because given may point to it until the command has been
    // created.
    unsigned number = 0;
    if (argument && NoxIsCreatedWith(name, typeid(number))) {
        if (!NoxUnicodeString(*argument).ConvertToNum(number)) {
            throw HostError(Quote(name) + " takes a number, not " + Quote(*argument));
        }
        given = &number;
    }
    Require(NoxCreateCommand(name, given), Quote(name) + " is not a command");
}

void StartHeader(NoxCommandHeader& header, const NoxString* argument) {
    if (!header.IsAvailable()) {
        throw HostError("the command " + Quote(header.GetID()) + " is not available");
    }
    // The header outlives this call, but the argument points to text that belongs to the caller.
    // The guard puts the header's own argument back at the end of the scope, also when the command
    // throws.
    const NoxScopeGuard restore([&header, own = header.GetPtrArgument()] { header.SetArgument(own); });
    if (argument) {
        header.SetArgument(argument);
    }
    header.StartCommand();
}

/// The values of one graphic property of a path's object, as the object itself has them.
NoxVisPropertiesValues ReadProperty(const NoxPathElement& path, NoxVisPropertyType type) {
    // Stays empty when nothing on the path has graphic properties, so callers must be ready for a
    // value that is not there.
    NoxVisPropertiesValues values;
    if (const auto properties = path.FindElement<NoxIVisProperties>()) {
        properties->GetProperties(values, type, path);
    }
    return values;
}

// A show attribute that cannot be read counts as not hidden.
bool IsHidden(const NoxPathElement& path) {
    NoxShowAttribut show{};
    return Succeeded(ReadProperty(path, NoxVPShow).GetShowAttr(show)) && NoxIsHidden(show);
}

/// Why an object is drawn at no pixel, when the user can tell: it or a father of its is hidden, or the current layer
/// filter hides its layer. Empty otherwise, as for an object out of view or behind others.
std::string FindWhyUnseen(const NoxPathElement& path) {
    // Goes up from the object to the root on a copy, as each step shortens the path. The first
    // hidden element is reported: if B in "Root/A/B" is shown but A is hidden, the answer names
    // "Root/A". An unchanged size means that it is the object itself.
    for (const NoxHandle<NoxPathElement> part = path.Clone(); !part->IsEmpty(); part->RemoveChildElement()) {
        if (IsHidden(*part)) {
            return part->GetSize() == path.GetSize() ? "it is hidden"
                                                     : Quote(GetPathNames(*part)) + ", which holds it, is hidden";
        }
    }
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    if (filter && Failed(filter->IsVisible(path.GetLeaf(), -1))) {
        const std::optional<unsigned> layer = ReadProperty(path, NoxVPLayer).Get(NoxVPLayer);
        // The number is added only when the layer can be read, so the sentence ends well either
        // way.
        return "the current layer filter hides its layer" + (layer ? ' ' + std::to_string(*layer) : std::string());
    }
    return {};
}

} // namespace

NoxFrmEditor& User::GetEditor() const {
    return Require(NoxFrmEditor::GetCurrentEditor(), "no document is open");
}

NoxFrmWindow& User::GetWindow() const {
    return Require(GetFrame().GetLayout().GetCurrentWindow(), "no document is open");
}

NoxViewer& User::GetViewer() const {
    return Require(GetWindow().GetViewer(), "the current window has no viewer");
}

NoxDialog& User::GetWidget(std::string_view name) const {
    return Require(NoxDialog::FindWidget(name), "there is no widget " + Quote(name));
}

NoxHandle<NoxPathElement> User::GetPath(std::string_view names) const {
    // The names must begin with that of the root of the active path, which the search matches
    // first. A missing root and a name that is not found end in the same error.
    NoxBaseUnknown* const root = GetEditor().GetActivePath()[0];
    const NoxHandle<NoxPathElement> path = root ? FindPathByNames(*root, names) : nullptr;
    return &Require(path.get(), "there is no object " + Quote(names));
}

// A place given as a pixel, or as text that names no viewer, belongs to the viewer of the current
// window.
NoxViewer& User::GetViewerOf(const Place& place) const {
    const std::string* const text = std::get_if<std::string>(&place.where);
    NoxViewer* const named = text ? SplitViewer(*text).first : nullptr;
    return named ? *named : GetViewer();
}

// The forms are tried in a fixed order: a pixel, text that reads as one, a marked manipulator,
// then the names of an object. "MVWPanelViewer:235,125" is split first and then yields the pixel
// 235,125 of that viewer.
NoxPixel User::GetPixel(const Place& place) const {
    if (const NoxPixel* const pixel = std::get_if<NoxPixel>(&place.where)) {
        return *pixel;
    }
    const auto [viewer, text] = SplitViewer(std::get<std::string>(place.where));
    if (const std::optional<NoxPixel> pixel = ParsePixel(text)) {
        return *pixel;
    }
    // Must be the viewer that GetViewerOf chooses for the same place, since a pixel has a meaning
    // only within its viewer.
    const NoxViewerMouse mouse = (viewer ? *viewer : GetViewer()).GetMouse();
    const std::string unpicked = Quote(text) + " cannot be picked at any pixel";
    if (text.starts_with(kManipulatorMark)) {
        if (const std::optional<NoxPixel> pixel = mouse.AimAtManipulator(text.substr(1))) {
            return *pixel;
        }
        throw HostError(unpicked);
    }
    const NoxHandle<NoxPathElement> path = GetPath(text);
    if (const std::optional<NoxPixel> pixel = mouse.Aim(*path)) {
        return *pixel;
    }
    // Looked for only once aiming has failed; an empty reason leaves the plain message.
    const std::string why = FindWhyUnseen(*path);
    throw HostError(why.empty() ? unpicked : unpicked + ": " + why);
}

std::vector<std::string> User::GetSelection() const {
    std::vector<std::string> names;
    for (NoxBaseUnknown* const element : *GetEditor().GetCSO()) {
        const NoxPathElement* const path = NoxCast<NoxPathElement>(element);
        // The selection may hold whole paths or bare elements; a bare one is wrapped in a path of
        // its own, so its text is just its name.
        names.push_back(path ? GetPathNames(*path) : GetPathNames(NoxPathElement(element)));
    }
    return names;
}

std::string User::GetStatus() const {
    return GetFrame().GetPermanentDialogArea()->GetPrompt().Str();
}

// As in the other gestures, the place is resolved before the mouse acts, so one that cannot be
// found throws without any click.
void User::Click(const Place& place, NoxModifiers modifiers) {
    Require(GetViewerOf(place).GetMouse().Click(GetPixel(place), modifiers));
}

void User::DoubleClick(const Place& place, NoxModifiers modifiers) {
    Require(GetViewerOf(place).GetMouse().DoubleClick(GetPixel(place), modifiers));
}

void User::RightClick(const Place& place, NoxModifiers modifiers) {
    Require(GetViewerOf(place).GetMouse().RightClick(GetPixel(place), modifiers));
}

void User::Move(const Place& place, NoxModifiers modifiers) {
    Require(GetViewerOf(place).GetMouse().Move(GetPixel(place), modifiers));
}

void User::PressButton(const Place& place, NoxModifiers modifiers) {
    Require(GetViewerOf(place).GetMouse().Press(GetPixel(place), modifiers));
}

void User::ReleaseButton(const Place& place, NoxModifiers modifiers) {
    Require(GetViewerOf(place).GetMouse().Release(GetPixel(place), modifiers));
}

// Resolves the whole route first, so a place that cannot be picked throws before the drag begins.
// The route needs at least one place, and the first one chooses the viewer for all of the pixels.
void User::Drag(const std::vector<Place>& route, NoxModifiers modifiers) {
    std::vector<NoxPixel> pixels;
    pixels.reserve(route.size());
    for (const Place& place : route) {
        pixels.push_back(GetPixel(place));
    }
    Require(GetViewerOf(route.front()).GetMouse().Drag(pixels, modifiers));
}

// The viewer comes from the starting place alone.
void User::Navigate(const Place& from, const Place& to, NoxModifiers modifiers) {
    Require(GetViewerOf(from).GetMouse().Navigate(GetPixel(from), GetPixel(to), modifiers));
}

void User::PressEscape() {
    Require(GetFrame().GetMainWindow()->PressEscape());
}

void User::EnterPowerInput(std::string_view text) {
    NoxDlgStatusBar& statusBar = *GetFrame().GetPermanentDialogArea();
    Require(statusBar.EnterPowerInput(text));
}

void User::PressWidget(std::string_view name) {
    Require(GetWidget(name).Press());
}

void User::SetWidget(std::string_view name, std::string_view value) {
    Require(GetWidget(name).Enter(value));
}

void User::Start(std::string_view name, std::optional<std::string_view> argument) {
    // Holds the text for as long as the command is being started, because given is only a pointer
    // to it. A null pointer means no argument, which differs from an empty one.
    const NoxString text = argument.value_or("");
    const NoxString* const given = argument ? &text : nullptr;
    const NoxInteraction interaction;
    // A name that can be created as a command class wins over a header with the same name.
    if (NoxIsCreatableByName(name)) {
        StartClass(name, given);
    } else {
        StartHeader(Require(NoxCommandHeader::GetHeaderFromList(name), "there is no command " + Quote(name)), given);
    }
}

void User::Undo() {
    const NoxInteraction interaction;
    // A false answer from the engine is taken to mean that no step is left, and is reported as an
    // error instead of being passed over.
    if (!GetEditor().GetNoEngine()->Undo()) {
        throw HostError("there is nothing to undo");
    }
}

void User::Redo() {
    const NoxInteraction interaction;
    if (!GetEditor().GetNoEngine()->Redo()) {
        throw HostError("there is nothing to redo");
    }
}

} // namespace orbex
