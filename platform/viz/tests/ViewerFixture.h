/*
 * Provides a scene of named cubes, a viewer that shows it and a command that writes down the
 * gestures it receives, for tests that act through the mouse. A gesture goes from the viewer's
 * mouse to the command selector and on to Listener, which turns it into a line of text. Tests aim
 * with At, act with mouse or Drag, and read and empty the list with Heard.
 */
#pragma once

#include "Nox3DBagRep.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCommandSelector.h"
#include "NoxExtIVisu.h"
#include "NoxGestureNotifications.h"
#include "NoxInteraction.h"
#include "NoxMouseEvent.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxSurfacicRep.h"
#include "NoxVisManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace viewer_test {

/// Where a point (any, y, z) shows in the fixture's viewer.
inline NoxPixel At(int y, int z) {
    // Pixel (200, 200) is the centre. Pixels count downwards while z goes up, hence the minus:
    // At(-100, 30) is (100, 170).
    return {200 + y, 200 - z};
}

inline NoxSurfacicRep* MakeCube(const NoxMathVector& center, double side) {
    auto* const cube = new NoxSurfacicRep(NoxSurfaceGeometry::GetUnitBox());
    cube->SetMatrix({NoxMath3x3Matrix(side * NoxMathI, side * NoxMathJ, side * NoxMathK), center});
    return cube;
}

/// A cube, or a group when it has children.
class Solid : public NoxExtIVisu, public NoxI3DGeoVisu {
    NOX_CLASS(Solid, NoxExtIVisu, NoxI3DGeoVisu);

    explicit Solid(std::string label, const NoxMathVector& at = {}, double size = 0)
        : name(std::move(label)), center(at), side(size) {}

    NoxRep* BuildRep() override {
        // A group ignores its own center and side; the children place themselves.
        if (children.empty()) {
            return MakeCube(center, side);
        }
        auto* const bag = new Nox3DBagRep;
        for (const NoxHandle<Solid>& child : children) {
            bag->AddChild(*child->GetIdentifiedRep());
        }
        return bag;
    }

    std::string name;
    NoxMathVector center;
    double side;
    std::vector<NoxHandle<Solid>> children;
};

/// The active command. It notes what reaches it as "sender:Gesture +ctrl Picked...".
class Listener : public NoxCommand {
public:
    Listener() : NoxCommand("Listener", NoxCommandMode::Exclusive) {}

    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override {
        // The first three letters of the class name are cut off, so NoxActivate is noted as
        // Activate.
        std::string line = sender->GetName().Str() + ":" + std::string(notification->IsA()).substr(3);
        if (const auto mouse = sender->SendObject<NoxMouseEvent>(notification); mouse && mouse->IsControlDown()) {
            line += " +ctrl";
        }
        // One picked object comes as a path, a trap as a set of paths, which is asked for when
        // there is no single path. The leaves must be Solids, as their names are read without a
        // check.
        if (const auto path = sender->SendObject<NoxPathElement>(notification)) {
            line += " " + NoxCast<Solid>(path->GetLeaf())->name;
        } else if (const auto set = sender->SendObject(NoxPathElement::ClassName(), notification)) {
            for (const NoxHandle<NoxPathElement>& trapped : NoxCast<NoxSO>(set.get())->GetPaths()) {
                line += " " + NoxCast<Solid>(trapped->GetLeaf())->name;
            }
        }
        // The line is stored before react runs, so a reaction that adds lines or destroys the
        // viewer comes after it.
        heard.push_back(line);
        if (react) {
            react(*sender, *notification);
        }
        return true;
    }

    std::vector<std::string> heard;
    std::function<void(NoxCommand& sender, NoxNotification& notification)> react;
};

/// A selectable viewer of 400 by 400 pixels that looks along -X, a unit to a pixel, at cubes of side 40: A at y = -100,
/// B at 0 and C at 100, and the smaller Covered behind A.
class ViewerFixture : public testing::Test {
protected:
    ViewerFixture() {
        const NoxInteraction interaction;
        model->children = {NoxNew<Solid>("A", NoxMathVector(0, -100, 0), 40), NoxNew<Solid>("B", NoxMathVector(), 40),
                           NoxNew<Solid>("C", NoxMathVector(0, 100, 0), 40),
                           NoxNew<Solid>("Covered", NoxMathVector(-80, -100, 0), 10)};
        // Half the view spans 200 * tan(45 degrees) = 200 units at the focus, over 200 pixels,
        // which gives the one unit per pixel that At relies on.
        space.SetOrigin({200, 0, 0});
        space.SetFocus(200);
        space.SetAngle(45);
        NoxVisManager::GetVisManager()->AttachTo(NoxPathElement(model.get()), space);
        // The selector passes gestures on to the active command, here the listener. Without a
        // receiver it hears nothing.
        viewer->SetGestureReceiver(NoxCommandSelector::GetDefaultCommandSelectorInstance());
    }

    ~ViewerFixture() override {
        const NoxInteraction interaction;
        NoxCommandDeletion(viewer.get());
        NoxCommandDeletion(listener);
    }

    // Indices follow the list in the constructor: 0 is A, 1 is B, 2 is C and 3 is Covered.
    NoxPathElement PathTo(std::size_t child) const { return {model.get(), model->children[child].get()}; }

    /// What the active command has heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }

    void Drag(const std::vector<NoxPixel>& route, NoxModifiers modifiers = 0) {
        EXPECT_TRUE(mouse.Drag(route, modifiers));
    }

    NoxHandle<Solid> model = NoxNew<Solid>("Model");
    // The declarations below read from the viewer, so it has to come first.
    NoxWeak<NoxViewer> viewer = new Nox3DViewer(nullptr, "Viewer", 0, 400, 400);
    Nox3DViewpoint& space = *viewer->GetMain3DViewpoint();
    NoxViewerMouse mouse = viewer->GetMouse();
    Listener* listener = new Listener;
};

} // namespace viewer_test
