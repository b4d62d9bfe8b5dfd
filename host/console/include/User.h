#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxIGraphNode.h"
#include "NoxMouseEvent.h"
#include "NoxPathElement.h"
#include "NoxPixel.h"
#include "NoxString.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class NoxDialog;
class NoxFrmEditor;
class NoxFrmWindow;
class NoxGraphViewer;
class NoxViewer;

namespace orbex {

/// Where the mouse goes: a pixel, or a text that is "X,Y", a path such as "Frame/Plate", or "@NAME" for a manipulator.
/// A text may begin with the name of a viewer widget and a colon, "MVWPanelViewer:235,125": it then lies in that
/// viewer, else in the current one.
struct Place {
    Place(int x, int y) : where(NoxPixel{x, y}) {}
    Place(NoxPixel pixel) : where(pixel) {}
    template <NoxTextLike Text>
    Place(const Text& text) : where(std::string(NoxViewOf(text))) {}

    std::variant<NoxPixel, std::string> where;
};

/// Plays the user of the running session. Gestures enter at the bottom of the platform, as a window system's events do,
/// and have settled when they return. Whatever a user could not do, or could not see, throws HostError.
class NOX_API User {
public:
    static constexpr NoxModifiers kShift = NoxMouseEvent::kShift;
    static constexpr NoxModifiers kControl = NoxMouseEvent::kControl;

    // What is in front.

    NoxFrmEditor& GetEditor() const;
    NoxFrmWindow& GetWindow() const;
    NoxViewer& GetViewer() const;

    /// By name or title, as NoxDialog::FindWidget reads them.
    NoxDialog& GetWidget(std::string_view name) const;

    /// The path in the current document that goes by these names, from the root and joined by "/".
    NoxHandle<NoxPathElement> GetPath(std::string_view names) const;

    /// The viewer that a place names, else the current one.
    NoxViewer& GetViewerOf(const Place& place) const;
    /// For a path or a manipulator, a pixel at which it is really picked.
    NoxPixel GetPixel(const Place& place) const;

    /// The names of each selected path, in the order of selection.
    std::vector<std::string> GetSelection() const;
    std::string GetStatus() const;

    // The mouse, in the viewer of the place.

    void Click(const Place& place, NoxModifiers modifiers = 0);
    void DoubleClick(const Place& place, NoxModifiers modifiers = 0);
    void RightClick(const Place& place, NoxModifiers modifiers = 0);
    void Move(const Place& place, NoxModifiers modifiers = 0);
    void PressButton(const Place& place, NoxModifiers modifiers = 0);
    void ReleaseButton(const Place& place, NoxModifiers modifiers = 0);

    /// Presses at the first place, moves through the others in small steps, and releases. All are found beforehand.
    void Drag(const std::vector<Place>& route, NoxModifiers modifiers = 0);

    /// Drags with the middle button, which turns a 3D view, or slides it with Control, and slides a 2D one.
    void Navigate(const Place& from, const Place& to, NoxModifiers modifiers = 0);

    // The specification tree of the current window, or the tree of a dialog. A node of the first is named by its PATH;
    // one of a dialog's tree by the name of the tree's viewer, ":" and the titles of the nodes from the root, joined by
    // "/" ("SettingsTreegraph:Options/General"). A node is scrolled to when it is out of view.

    NoxGraphViewer& GetTree() const;
    /// The tree in that viewer widget.
    static NoxGraphViewer& GetTree(std::string_view viewer);
    /// The tree of a node's name.
    NoxGraphViewer& GetTreeOf(std::string_view names) const;
    NoxIGraphNode_var GetNode(std::string_view names) const;
    NoxPixel GetNodePixel(std::string_view names) const;

    void ClickNode(std::string_view names, NoxModifiers modifiers = 0);
    void RightClickNode(std::string_view names, NoxModifiers modifiers = 0);
    /// Clicks the expander, unless the node already is as asked.
    void ExpandNode(std::string_view names, bool expanded = true);

    // Keys, widgets and commands.

    void PressEscape();
    void EnterPowerInput(std::string_view text);
    void PressWidget(std::string_view name);
    void SetWidget(std::string_view name, std::string_view value);

    /// Starts a command by the name of its class, as a header would, or else the header of that identifier.
    void Start(std::string_view name, std::optional<std::string_view> argument = {});

    void Undo();
    void Redo();
};

/// The names of a path's objects from the root, joined by "/". A face or an edge reads "Face.1" or "Edge.1".
NOX_API std::string GetPathNames(const NoxPathElement& path);

} // namespace orbex
