#pragma once

class NoxFrmEditor;
class NoxFrmWindow;

namespace orbex {

/// A new window on the editor's drawing, in the current layout. It shows the origin in its middle, at one pixel a
/// millimetre.
NoxFrmWindow* MakeDrawingWindow(NoxFrmEditor& editor);

} // namespace orbex
