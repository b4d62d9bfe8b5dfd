#pragma once

#include <iosfwd>

class NoxFrmEditor;
class NoxGraphViewer;
class NoxPathElement;
class NoxViewer;

namespace orbex {

/// The graphic properties and the place of a path's object, as "key=value" lines.
void ReportObject(std::ostream& output, const NoxPathElement& path);

/// The main 3D viewpoint, as "key=value" lines. Throws HostError when there is none.
void ReportCamera(std::ostream& output, const NoxViewer& viewer);

/// The current editor's compass, as "key=value" lines: state, visibility, look, origin, directions, privileged plane
/// and labels. Throws HostError when there is none.
void ReportCompass(std::ostream& output, const NoxFrmEditor& editor);

/// One node a line, indented by its depth, with its text as it is drawn and its marks in brackets.
void ReportTree(std::ostream& output, const NoxGraphViewer& tree);

/// Every open dialog, menu and toolbar as an indented tree.
void ReportDialogs(std::ostream& output);

/// The identifier and the title of each header that the user can reach now.
void ReportHeaders(std::ostream& output);

} // namespace orbex
