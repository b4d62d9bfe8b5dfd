#pragma once

#include "NoxCommand.h"
#include "NoxPixel.h"

class NoxDlgContextualMenu;
class NoxDlgDragNotification;
class NoxMouseEvent;
struct NoxTrap;

/// A drawing that lies over a viewer's scene, finds its own items and sends its own gestures, such as a tree. Over its
/// items the mouse is the pane's, unless an indicator is set. See NoxViewer::SetPane.
class NOX_API NoxViewerPane : public NoxCommand {
    NOX_CLASS(NoxViewerPane, NoxCommand);
    using NoxCommand::NoxCommand;

    virtual bool HasItemAt(NoxPixel pixel) = 0;
    /// Whether the pixel is the pane's when nothing of the scene shows there.
    virtual bool HasBackgroundAt(NoxPixel pixel) = 0;

    /// After a press on an item, the steps and the release follow wherever the pointer goes.
    virtual void OnPress(NoxMouseEvent& mouse) = 0;
    virtual void OnDrag(NoxMouseEvent& mouse) = 0;
    virtual void OnRelease(NoxMouseEvent& mouse) = 0;
    virtual void OnDoubleClick(NoxMouseEvent& mouse) = 0;

    virtual void OnHover(NoxMouseEvent& mouse) = 0;
    virtual void OnLeave(NoxMouseEvent& mouse) = 0;

    /// On an item or on the background.
    virtual void OnMenuOpened(NoxMouseEvent& mouse, NoxDlgContextualMenu& menu) = 0;
    virtual void OnMenuClosed(NoxMouseEvent& mouse) = 0;

    /// A trap that began on the background. False, when it holds no item, leaves it to the scene.
    virtual bool OnTrap(NoxMouseEvent& mouse, const NoxTrap& trap) = 0;
    /// A drag and drop passes over an item, or ends on it.
    virtual void OnDragAndDrop(NoxMouseEvent& mouse, NoxDlgDragNotification& step) = 0;
};
