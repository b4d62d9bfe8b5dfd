#pragma once

#include "NoxDlgMenu.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphNode.h"
#include "NoxViewerEvent.h"
#include "NoxWeak.h"
#include "NoxXSO.h"

#include <span>
#include <utility>
#include <vector>

/// The data notification of the gestures that a graph viewer sends.
class NOX_API NoxGraphViewerEvent : public NoxViewerEvent {
    NOX_CLASS(NoxGraphViewerEvent, NoxViewerEvent);
    using NoxViewerEvent::NoxViewerEvent;

    /// May be null.
    NoxGraphNode* GetGraphElement() const { return _element.get(); }
    void SetGraphElement(NoxGraphNode* element) { _element = element; }

private:
    NoxHandle<NoxGraphNode> _element;
};

/// A trap was drawn around nodes.
class NOX_API NoxGraphMultiSel : public NoxMultiSel {
    NOX_CLASS(NoxGraphMultiSel, NoxMultiSel);

    NoxGraphMultiSel(NoxGraphViewerEvent& event, std::vector<NoxHandle<NoxGraphNode>> nodes)
        : NoxMultiSel(event), _nodes(std::move(nodes)) {}

    std::span<const NoxHandle<NoxGraphNode>> GetSelectedNodes() const { return _nodes; }

private:
    std::vector<NoxHandle<NoxGraphNode>> _nodes;
};

/// A right click on the background of a tree. It is no NoxContext, so that no item comes twice.
class NOX_API NoxGraphContextNotification : public NoxNotification {
    NOX_CLASS(NoxGraphContextNotification, NoxNotification);

    enum class Context { Background = 0, Node = 1 };

    NoxGraphContextNotification(Context context, NoxDlgContextualMenu* menu) : _context(context), _menu(menu) {}

    Context GetContext() const { return _context; }
    NoxDlgContextualMenu* GetContextualMenu() const { return _menu.get(); }

private:
    Context _context;
    NoxWeak<NoxDlgContextualMenu> _menu;
};

/// Offers a graph viewer a set whose objects it should mark.
class NOX_API NoxNavigSONotification : public NoxNotification {
    NOX_CLASS(NoxNavigSONotification, NoxNotification);

    explicit NoxNavigSONotification(NoxXSO* set) : _set(set) {}

    NoxXSO* GetXSO() const { return _set.get(); }

private:
    NoxHandle<NoxXSO> _set;
};
