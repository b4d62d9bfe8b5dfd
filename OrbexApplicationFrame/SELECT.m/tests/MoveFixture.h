/*
 * Gives tests of moving a selection a compass they can set and read directly, and a fixture that
 * puts it into the editor. Code under test reads the compass through its getters, which answer
 * from public fields, so a test can arrange a situation by assigning to them. A change made
 * through the setters for state, position or step is stored and then published to subscribers. In
 * the other direction, the move handle calls are recorded as text that a test can compare. The
 * fixture's helpers select objects by path and turn model points into pixels for the mouse.
 */
#pragma once

#include "ModelObject.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxGliderAgent.h"
#include "NoxViewer.h"
#include "SelectFixture.h"

#include <array>
#include <string>

/// As much of a compass as the selection talks to.
class TestCompass final : public NoxGliderAgent {
    NOX_CLASS(TestCompass, NoxGliderAgent);

    // Links both ways: the agent learns its editor, and the editor has this compass from here on,
    // so constructing one is enough to install it.
    explicit TestCompass(NoxFrmEditor& editor) : NoxGliderAgent(editor.GetCommandSelector()) {
        SetEditor(&editor);
        editor.SetCompass(this);
    }

    NoxCompassState state = NoxCompassState::Placed;
    NoxCompassLook look = NoxCompassLook::Docked;
    NoxMathAxis position;
    bool late = false;
    // One value for each parameter type, with the enumerator as index; an enumerator past the
    // sixth makes at() throw.
    std::array<double, 6> steps{};
    std::string carried; ///< A letter for each begin, step and end of a move that it was told to follow.
    // Only the total of the latest call is kept, while the letters keep the whole sequence.
    NoxMathTransformation carriedBy;

    void BeginMoveHandle(const NoxMathTransformation& total) override { Carry('B', total); }
    void MoveHandle(const NoxMathTransformation& total) override { Carry('M', total); }
    void EndMoveHandle(const NoxMathTransformation& total) override { Carry('E', total); }

    // The event is named by the template argument, and a null notification means that it carries
    // no further data.
    template <class Event>
    void Publish(NoxNotification* notification = nullptr) {
        const NoxInteraction interaction;
        NoxPublish(*this, Event::ClassName(), notification);
    }

    HRESULT GetState(NoxCompassState* result) override { return Copy(state, *result); }
    HRESULT GetPosition(NoxMathAxis* result) override { return Copy(position, *result); }
    // Stored without an event, unlike the state, the position and the steps; a test sees the new
    // look by reading the field.
    HRESULT SetLook(const NoxCompassLook* value) override { return Copy(*value, look); }
    HRESULT GetShiftModifierState(bool* result) override { return Copy(false, *result); }
    HRESULT GetLateManipulationState(bool* result) override { return Copy(late, *result); }
    HRESULT GetStepValue(ParameterType type, double& value) override { return Copy(Step(type), value); }

    HRESULT SetState(const NoxCompassState* value) override {
        // Stored before it is published, so a subscriber that asks for the state during the event
        // gets the new one. The position and the steps keep the same order.
        state = *value;
        Publish<NoxGliderStateChanged>();
        return S_OK;
    }
    HRESULT SetPosition(const NoxMathAxis* value) override {
        position = *value;
        Publish<NoxGliderAgentMAINPLANE_MODIFIEDEvt>();
        return S_OK;
    }
    HRESULT SetStepValue(ParameterType type, double value) override {
        Step(type) = value;
        Publish<NoxGliderAgentCOMPASS_STEP_MODIFIEDEvt>(new NoxCompassStepModificationNotification(type, value));
        return S_OK;
    }

private:
    template <class T>
    static HRESULT Copy(const T& from, T& to) {
        to = from;
        return S_OK;
    }
    // A begin, two steps and an end leave "BMME" in the text and the total of the end in
    // carriedBy.
    void Carry(char stage, const NoxMathTransformation& total) {
        carried += stage;
        carriedBy = total;
    }
    double& Step(ParameterType type) { return steps.at(static_cast<std::size_t>(type)); }

    // From here on the calls just fail. They leave their output arguments untouched, so a caller
    // that ignores the result goes on with whatever it had put there.
    HRESULT Show() override { return E_FAIL; }
    HRESULT Hide() override { return E_FAIL; }
    HRESULT GetVisibility(bool*) override { return E_FAIL; }
    HRESULT GetLook(NoxCompassLook*) override { return E_FAIL; }
    HRESULT GetCurrentTransformation(NoxMathTransformation**) override { return E_FAIL; }
    HRESULT GetControlModifierState(bool*) override { return E_FAIL; }
    HRESULT GetTransformationType(NoxCompassTransformationType*) override { return E_FAIL; }
    HRESULT GetDragPreviewPosition(NoxPathElement**, NoxMathAxis**) override { return E_FAIL; }
    HRESULT GetMainPlane(NoxMathPlane*) override { return E_FAIL; }
    HRESULT SetMainPlane(int*) override { return E_FAIL; }
    HRESULT ShowMainPlane() override { return E_FAIL; }
    HRESULT HideMainPlane() override { return E_FAIL; }
    HRESULT GetPrivilegedPlane(int*) override { return E_FAIL; }
    HRESULT SetPrivilegedPlane(int*) override { return E_FAIL; }
    HRESULT Edit() override { return E_FAIL; }
    HRESULT SetMostViewPlaneState(bool*) override { return E_FAIL; }
    HRESULT GetMostViewPlaneState(bool*) override { return E_FAIL; }
    HRESULT Move(NoxMathTransformation*) override { return E_FAIL; }
    HRESULT SetCompassPanelClosed() override { return E_FAIL; }
    HRESULT AllowLateManipulation(bool*) override { return E_FAIL; }
    HRESULT GetDeviceType(int*) override { return E_FAIL; }
    HRESULT SetDeviceManipulationMode(int, NoxMathAxis*) override { return E_FAIL; }
    HRESULT SetPanelUpdatedWithCompass(bool) override { return E_FAIL; }
    HRESULT GetPanelUpdatedWithCompass(bool&) override { return E_FAIL; }
    HRESULT PreHighlightAxis(ParameterType) override { return E_FAIL; }
};

class MoveTest : public SelectTest {
protected:
    /// The Select command is made anew, so that it finds the compass.
    TestCompass& AddCompass() {
        TestCompass& compass = *new TestCompass(GetEditor());
        Start("Select");
        return compass;
    }

    // Adds to what is already selected, in the order given and without any mouse event; it doesn't
    // empty the selection first.
    void Select(std::initializer_list<const char*> objects) {
        const NoxInteraction interaction;
        for (const char* const object : objects) {
            GetEditor().GetCSO()->AddElement(GetPath(object).get());
        }
    }

    // The path must lead to a ModelObject, since the result of the cast is dereferenced unchecked.
    orbex::ModelObject& GetObject(const char* path) const {
        return *NoxCast<orbex::ModelObject>(GetPath(path)->GetLeaf());
    }

    /// The pixel at which a point of the model is drawn.
    NoxPixel At(double x, double y, double z) const {
        // Size and viewpoint are read at each call, so a pixel computed before the view changes
        // has to be computed again afterwards.
        const NoxGraphicSize size = GetViewer().GetGraphicSize();
        return NoxPixel::Containing(
            GetViewer().GetMain3DViewpoint()->ComputePixelFromModel({x, y, z}, size.width, size.height));
    }
};
