#pragma once

#include "NoxCommand.h"

class NoxFrmEditor;
class NoxFrmWindow;

namespace orbex {

/// A window with the tree and the 3D geometry of the editor's document, listed in the layout.
NoxFrmWindow* MakeModelWindow(NoxFrmEditor& editor);

/// The same for a 2D drawing, whose origin is in the middle and whose unit is a pixel.
NoxFrmWindow* MakeDrawingWindow(NoxFrmEditor& editor);

/// Opens a copy of the current window as it is created.
class NewWindowCommand final : public NoxCommand {
    NOX_CLASS(NewWindowCommand, NoxCommand);

    NewWindowCommand();
};

/// Opens, as it is created, a sub-tree on the object under the contextual menu, or else on the first selected one.
class OpenSubTreeCommand final : public NoxCommand {
    NOX_CLASS(OpenSubTreeCommand, NoxCommand);

    OpenSubTreeCommand();
};

} // namespace orbex
