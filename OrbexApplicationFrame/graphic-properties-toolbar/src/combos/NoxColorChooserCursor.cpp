/*
 * Lets the user pick an element and publishes the colour read from it. BuildGraph sets up one
 * state whose agent collects the picked path, and the agent's output triggers GetAcquisition. That
 * method passes the path to ObjectToRead to settle which element to read, reads its colour and
 * sends it out in a notification. The agent is the state shared between these steps: BuildGraph
 * creates it, GetAcquisition takes its value and the destructor hands it over for deletion.
 */
#include "NoxColorChooserCursor.h"

#include "NoxApfSearchTrace.h"
#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxIAlias.h"
#include "NoxIGraphicProperties.h"
#include "NoxIQorView.h"
#include "NoxIVisProperties.h"
#include "NoxNotification.h"
#include "NoxPathElementAgent.h"
#include "NoxSearchColorCriteria.h"

namespace {

using namespace NoxBehavior;

constexpr const char* kName = "ColorElementChooser";
constexpr const char* kResource = "NoxColorChooserCursor";
constexpr const char* kInitialState = "CursorSelection";
constexpr NoxBehaviorBits kPickBehavior = kFollowsPointer | kMarksCandidate;

/// " current[Class:alias]" for the path's current element, " [Class]" for the others, from the top.
void TracePath(const char* title, const NoxPathElement* path) {
    NoxSearchTraceLine(title);
    if (!path) {
        NoxSearchTraceLine("NULL");
        return;
    }
    for (int index = 0; index < path->GetSize(); ++index) {
        NoxBaseUnknown* const element = (*path)[index];
        std::string text = element ? element->IsA() : "";
        if (const auto alias = NoxQuery<NoxIAlias>(element)) {
            text += ":" + alias->GetAlias().Str();
        }
        NoxSearchTraceValue(element == path->CurrentElement() ? "current" : "", text);
    }
}

/// The element whose colour the chooser reads: the one that carries the colour, except below a 2D layout view,
/// whose elements are read themselves.
NoxBaseUnknown* ObjectToRead(NoxPathElement& picked, NoxPathElement& colorPath) {
    // colorPath comes in empty from GetAcquisition, and its leaf is used as the element that
    // carries the colour. With no carrier, the picked leaf is read instead.
    const NoxIVisProperties_var carrier = NoxGraphicPropertiesHeader::FindProperty(colorPath, &picked, NoxVPColor);
    if (!carrier) {
        return picked.GetLeaf();
    }
    const NoxHandle<NoxPathElement> view = picked.GetSubPath(NoxIQorView::ClassId());
    // The size test tells a pick below the view from a pick of the view itself. With a view
    // sub-path of 2 elements and a picked path of 4, the picked leaf is read; with equal sizes the
    // carrier is read.
    if (view && view->GetSize() < picked.GetSize()) {
        return picked.GetLeaf();
    }
    return colorPath.GetLeaf();
}

} // namespace

NoxColorChooserCursor::NoxColorChooserCursor() : NoxStateCommand(kName, kNone, NoxCommandMode::Shared) {}

NoxColorChooserCursor::~NoxColorChooserCursor() {
    NoxCommandDeletion(_agent);
}

HRESULT NoxColorChooserCursor::Activate(NoxCommand*, NoxNotification*) {
    return S_OK;
}

HRESULT NoxColorChooserCursor::Desactivate(NoxCommand*, NoxNotification*) {
    return S_OK;
}

HRESULT NoxColorChooserCursor::Cancel(NoxCommand*, NoxNotification*) {
    return S_OK;
}

NoxString NoxColorChooserCursor::GetResourceFilename(int level) const {
    // Level 0 is this class, and higher levels go to the base class less one, so level 2 here is
    // level 1 there. GetResourceClass and IsOtherResourceFile count the same way and must stay in
    // step.
    return level == 0 ? kResource : NoxStateCommand::GetResourceFilename(level - 1);
}

NoxString NoxColorChooserCursor::GetResourceClass(int level) const {
    return level == 0 ? kResource : NoxStateCommand::GetResourceClass(level - 1);
}

bool NoxColorChooserCursor::IsOtherResourceFile(int level) const {
    return level != 0 && NoxStateCommand::IsOtherResourceFile(level - 1);
}

void NoxColorChooserCursor::BuildGraph() {
    if (NoxSearchTracing()) {
        NoxSearchTraceCall(ClassName(), this, "BuildGraph");
    }
    _agent = new NoxPathElementAgent("TotalAgent", NoxIGraphicProperties::ClassName(), kPickBehavior);
    // The agent is built for one interface, and these calls add two more element types to it.
    _agent->AddElementType(NoxIVisProperties::ClassName());
    _agent->AddElementType(NoxIMeshGraphicProperties::ClassName());
    NoxDialogState* const state = GetInitialState(kInitialState);
    state->AddDialogAgent(_agent);
    // The condition watches the same agent that GetAcquisition reads, so the agent must exist
    // before the transition is added.
    AddTransition(state, nullptr, IsOutputSetCondition(_agent), Action(&NoxColorChooserCursor::GetAcquisition));
}

bool NoxColorChooserCursor::GetAcquisition() {
    NoxPathElement* const picked = _agent ? _agent->GetValue() : nullptr;
    const bool tracing = NoxSearchTracing();
    if (tracing) {
        NoxSearchTraceCall(ClassName(), this, "GetAcquisition");
        TracePath("  selected path", picked);
    }
    if (!picked) {
        return false;
    }
    auto colorPath = NoxNew<NoxPathElement>();
    NoxBaseUnknown* const object = ObjectToRead(*picked, *colorPath);
    if (tracing) {
        TracePath(" color new path", colorPath.get());
    }
    if (!object) {
        // Having no object to read returns true without publishing, whereas a missing path or an
        // unreadable colour returns false.
        return true;
    }
    std::optional<NoxSearchColorCriteria::Rgb> color = NoxSearchColorCriteria::ReadColor(*object);
    if (!color) {
        return false;
    }
    // The notification gets a pointer into the local color, which is gone once this method
    // returns, so a receiver must not keep that pointer.
    NoxNotificationWithData notification(color->data());
    NoxPublish(*this, notification);
    return true;
}
