/*
 * Checks how the visualization manager, the graphic properties and the viewer agree on what is
 * drawn and picked. The fixture shows one cube through two assemblies, so a test can tell a change
 * of the object from a change of one path to it. Most tests write a property, directly or by an
 * event, and then read a pixel, pick at a point or listen at the root. Points are given in model
 * units, with the left instance around y = -100 and the right one around y = 100. A layer filter
 * bound below takes part in the drawing and picking of these tests.
 */
#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxDefaultColors.h"
#include "NoxDiaNoEngine.h"
#include "NoxEnvironment.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxIModelEvents.h"
#include "NoxISO.h"
#include "NoxIVisuFilter.h"
#include "NoxImageSupport.h"
#include "NoxLayerNumber.h"
#include "NoxModelNotifications.h"
#include "NoxPixelImage.h"
#include "NoxRegistration.h"
#include "NoxRender.h"
#include "NoxSettingRepository.h"
#include "NoxSettingSession.h"
#include "NoxUndoStep.h"
#include "NoxVisDefaults.h"
#include "NoxVisProperties.h"
#include "NoxXSO.h"
#include "ViewerFixture.h"

#include <optional>

using namespace viewer_test;
using testing::ElementsAre;

namespace {

/// A cube or a group that has graphic properties, at an offset from its father.
class Body final : public Solid, public NoxVisProperties, public NoxModelEvents {
    NOX_CLASS(Body, Solid, NoxVisProperties, NoxModelEvents);

    // The solid itself stays at its own origin; the offset is applied by the bag that BuildRep
    // wraps around it. Fathers are held as plain pointers, so a father must outlive its children.
    Body(Body* father, NoxVisGeomType geometry, double y)
        : Solid("Body", {}, 40), NoxVisProperties({geometry}), _father(father), _y(y) {}

    NoxRep* BuildRep() override {
        auto* const bag = new Nox3DBagRep;
        // The matrix acts on what is inside the bag, so offsets add up along a path: root 0, left
        // -100 and cube 0 put the cube at y = -100.
        bag->SetMatrix(NoxMathTransformation(NoxMathVector(0, _y, 0)));
        bag->AddChild(*Solid::BuildRep());
        return bag;
    }

    // One father only, even for an object that is shown twice. Events of the cube climb through
    // left to the root, so the root hears each change once and not once per instance.
    NoxModelEvents* GetEventFather() override { return _father; }

private:
    Body* _father;
    double _y;
};

class LayerOneHider final : public NoxIVisuFilter {
    NOX_CLASS(LayerOneHider, NoxBaseUnknown, NoxIVisuFilter);

    // A failure code hides the object, so whatever lies on layer 1 disappears and other layers
    // pass. The remaining methods are there to complete the interface.
    HRESULT IsVisible(const NoxBaseUnknown*, int layer) override { return layer == 1 ? E_FAIL : S_OK; }
    HRESULT SaveCurrentLayer(unsigned) override { return E_NOTIMPL; }
    HRESULT LoadCurrentLayer(unsigned*) override { return E_NOTIMPL; }
    void SetModelFilter(std::vector<std::uint8_t>) override {}
    HRESULT GetModelFilter(std::span<const std::uint8_t>&) override { return E_NOTIMPL; }
};

/// In place of the fixture's model, one cube that two instances show: on the left and on the right.
struct ManagerTest : ViewerFixture {
    // Sharing one cube between both assemblies is what gives two paths to the same object. The
    // children are linked before the root is attached, and the fixture's own model is detached
    // first so that it cannot be picked in their place.
    ManagerTest() {
        root->children = {left, right};
        left->children = right->children = {cube};
        manager.DetachFrom(space, true);
        manager.AttachTo(NoxPathElement(root.get()), space);
        NoxCommandSelector::SetCurrent(selector.get());
    }

    // Takes a new snapshot at each call, so the colour reflects whatever was changed since the
    // last one.
    NoxRGBA ColorAt(int y) const {
        const NoxPixel pixel = At(y, 0);
        return NoxTakeSnapshot(viewer->GetSupport())->GetPixel(pixel.x, pixel.y);
    }

    static NoxVisPropertiesValues Red(NoxVisPropertiesValues::Flag imposed = {}) {
        NoxVisPropertiesValues values;
        values.SetColor(255, 0, 0, imposed);
        return values;
    }

    // Compares the channels with each other instead of with 255, so that a darker red counts too:
    // (120, 0, 0) passes, while a grey (120, 120, 120) fails because 120 is not above 240.
    static bool IsRed(const NoxRGBA& color) { return color.red > 2 * color.green && color.red > 2 * color.blue; }

    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    NoxHandle<NoxCommandSelector> selector = NoxNew<NoxCommandSelector>(nullptr);
    // Members are initialised in the order of their declaration: the root must come before the
    // assemblies that name it as father, left before the cube, and these four before the two
    // paths.
    NoxHandle<Body> root = NoxNew<Body>(nullptr, NoxVPAssembly, 0);
    NoxHandle<Body> left = NoxNew<Body>(root.get(), NoxVPAssembly, -100);
    NoxHandle<Body> right = NoxNew<Body>(root.get(), NoxVPAssembly, 100);
    NoxHandle<Body> cube = NoxNew<Body>(left.get(), NoxVPMesh, 0);
    const NoxPathElement onTheLeft{root.get(), left.get(), cube.get()};
    const NoxPathElement onTheRight{root.get(), right.get(), cube.get()};
};

} // namespace

// Bound for the whole program and not for one test, so layer 1 is out of bounds for any test here
// that expects its object to stay visible.
NOX_BIND_CODE_EXTENSION(NoxIVisuFilter, LayerOneHider, "NoxVisManager");

TEST_F(ManagerTest, AnObjectUsedTwiceIsPickedAndHighlightedByPath) {
    EXPECT_EQ(*viewer->PickModel(At(-100, 0)), onTheLeft);
    EXPECT_EQ(*viewer->PickModel(At(100, 0)), onTheRight);

    // Serves as reference for both sides, which look alike before the highlight.
    const NoxRGBA plain = ColorAt(100);
    const auto highlighted = NoxNew<NoxHSO>();
    manager.AttachHSOTo(*highlighted, space);
    highlighted->AddElement(onTheRight.Clone().get());
    EXPECT_EQ(ColorAt(-100), plain);
    EXPECT_NE(ColorAt(100), plain);
}

TEST_F(ManagerTest, ARepresentationIsDestroyedOnlyWhenItsLastViewpointLetsGo) {
    const auto second = NoxNew<Nox3DViewpoint>();
    manager.DuplicateViewpoint(space, *second);
    // The second viewpoint still shows the model, so the first one loses its picture but the
    // representation survives. The next detach removes the last user, and only then does the cube
    // forget its representation.
    manager.DetachFrom(space, true);
    EXPECT_FALSE(viewer->PickModel(At(100, 0)));
    EXPECT_NE(cube->GiveRep(), nullptr);
    manager.DetachFrom(*second, true);
    EXPECT_EQ(cube->GiveRep(), nullptr);
}

TEST_F(ManagerTest, ARepresentationIsDestroyedAtOnceOnlyThroughAViewpointThatShowsItForItsRoot) {
    // The handle keeps the representation object readable after its destruction, so that
    // IsDestroyed can still be asked.
    const NoxHandle<NoxRep> rep(root->GiveRep());
    ASSERT_TRUE(rep);
    const auto elsewhere = NoxNew<Nox3DViewpoint>();
    manager.DestroyRep(*rep, NoxPathElement(root.get()), *elsewhere);
    // Taking the failures also empties their list, which the last check of this test relies on.
    EXPECT_EQ(NoxTakeCheckFailures().size(), 1U);
    EXPECT_FALSE(rep->IsDestroyed());

    manager.DestroyRep(*rep, NoxPathElement(root.get()), space);
    EXPECT_TRUE(rep->IsDestroyed());
    EXPECT_EQ(root->GiveRep(), nullptr) << "the root was told";
    EXPECT_TRUE(NoxTakeCheckFailures().empty());
}

TEST_F(ManagerTest, AWriteByPathShowsAtOnceAndItsUndoMakesThePropertyUnsetAgain) {
    NoxDiaNoEngine& engine = *selector->GetNoEngine();
    ASSERT_EQ(cube->SetProperties(Red(), NoxVPColor, onTheLeft, true), S_OK);
    // Written by the left path but checked on the right: the value belongs to the cube, so both
    // instances turn red.
    EXPECT_TRUE(IsRed(ColorAt(100)));

    ASSERT_TRUE(engine.Undo());
    NoxVisPropertiesValues read;
    cube->GetProperties(read, NoxVPColor, onTheLeft);
    // Undo must restore the absence of a value. Writing the former default colour back would look
    // the same on screen but would count as set.
    EXPECT_TRUE(read.IsDefault(NoxVPColor));
    EXPECT_FALSE(IsRed(ColorAt(100)));

    // The earlier Undo left no pending record, so any record found below would come from one of
    // these two writes.
    read.SetLayer(5);
    cube->SetProperties(read, NoxVPLayer, onTheLeft, true);
    cube->SetPropertiesAtt(Red(), NoxVPColor, NoxVPMesh);
    EXPECT_FALSE(engine.HasPendingRecords()) << "neither a layer nor a write by geometry has a record";
}

TEST_F(ManagerTest, OnlyAnAssemblyHasFlagsAndWithOneImposesItsValue) {
    left->SetPropertiesAtt(Red(true), NoxVPColor, NoxVPAssembly);
    EXPECT_FALSE(IsRed(ColorAt(-100))) << "writing the colour alone writes no flag";
    // With NoxVPAll the imposed flag is stored along with the colour, and the cube below left
    // takes it. The right instance stays plain although it is the same cube, because the colour
    // comes from the assembly on the path.
    left->SetPropertiesAtt(Red(true), NoxVPAll, NoxVPAssembly);
    EXPECT_TRUE(IsRed(ColorAt(-100)));
    EXPECT_FALSE(IsRed(ColorAt(100)));

    NoxVisPropertiesValues values;
    // Four different answers: E_FAIL for a property or a geometry that a mesh object does not
    // have, S_FALSE when the values hold nothing for the asked type, E_INVALIDARG when the value
    // is out of range, as 256 is for an opacity.
    EXPECT_EQ(cube->GetProperties(values, NoxVPInheritance, onTheLeft), E_FAIL);
    EXPECT_EQ(cube->SetPropertiesAtt(Red(), NoxVPColor, NoxVPPoint), E_FAIL);
    EXPECT_EQ(cube->SetPropertiesAtt(values, NoxVPColor, NoxVPMesh), S_FALSE);
    values.SetOpacity(256);
    EXPECT_EQ(cube->SetPropertiesAtt(values, NoxVPOpacity, NoxVPMesh), E_INVALIDARG);
}

TEST_F(ManagerTest, EveryChangeOfShowReachesTheRootOnceByAnyRoute) {
    std::vector<NoxShowAttribut> heard;
    NoxEventSubscriber subscriber;
    AddCallback(&subscriber, &root->GetDispatcher(), NoxIModelEvents::GetConnexion(), [&](const NoxEvent& event) {
        if (const auto* const show = NoxCast<NoxShowNotif>(event.notification)) {
            heard.push_back(show->GetShowAttribut());
        }
    });
    NoxVisPropertiesValues hidden;
    hidden.SetShow(NoxShowAttribut::Hidden);
    cube->SetPropertiesAtt(hidden, NoxVPShow);
    // Repeats the value that is already stored, so it must add nothing to the list: four changes
    // are requested by three routes, and three are heard.
    cube->SetPropertiesAtt(hidden, NoxVPShow);
    EXPECT_FALSE(viewer->PickModel(At(100, 0)));
    // The cube is hidden at this point, so this is a real change. The event below hides it once
    // more, which gives the order Hidden, Shown, Hidden.
    manager.SearchAndCommit({NoxNew<NoxModifyShowAttribut>(cube.get(), NoxShowAttribut::Shown, true)}, {});
    cube->Dispatch(*NoxNew<NoxModifyVisProperties>(nullptr, onTheLeft, NoxVPGlobal, NoxVPShow, hidden));
    EXPECT_THAT(heard, ElementsAre(NoxShowAttribut::Hidden, NoxShowAttribut::Shown, NoxShowAttribut::Hidden));
    EXPECT_FALSE(NoxGraphicPropertiesTransactionManager::IsInTransaction());
}

TEST_F(ManagerTest, WhatLiesOnAFilteredLayerIsInNeitherSpace) {
    NoxVisPropertiesValues values;
    values.SetLayer(1);
    left->SetPropertiesAtt(values, NoxVPLayer);
    EXPECT_FALSE(viewer->PickModel(At(-100, 0)));
    EXPECT_TRUE(viewer->PickModel(At(100, 0)));

    // The values still hold layer 1, but the type passed to the next call limits the write to the
    // show attribute, so the root does not land on the filtered layer.
    values.SetShow(NoxShowAttribut::Hidden);
    root->SetPropertiesAtt(values, NoxVPShow);
    // Switches the view to the hidden objects. The right instance appears there through its hidden
    // root, while the left one stays filtered.
    space.SetShowSpace(false);
    EXPECT_FALSE(viewer->PickModel(At(-100, 0)));
    EXPECT_TRUE(viewer->PickModel(At(100, 0)));
}

TEST_F(ManagerTest, AnotherFilterOfTheWalksAddsToTheLayerFilterAndLeavesItInForceWhenItEnds) {
    NoxVisPropertiesValues values;
    values.SetLayer(1);
    left->SetPropertiesAtt(values, NoxVPLayer);
    {
        // In force until the end of this block. Left is already removed by its layer and right by
        // this filter, so nothing can be picked inside.
        const NoxRepFilter noRight([this](const NoxRep& rep) { return rep.GetIdentificator().GetId() != right.get(); });
        EXPECT_FALSE(viewer->PickModel(At(-100, 0)));
        EXPECT_FALSE(viewer->PickModel(At(100, 0)));
    }
    EXPECT_FALSE(viewer->PickModel(At(-100, 0)));
    EXPECT_TRUE(viewer->PickModel(At(100, 0)));
}

TEST_F(ManagerTest, AnInteractiveSetDrawsItsElementsWithoutKeepingThemAlive) {
    const NoxRGBA background = ColorAt(0);
    const auto set = NoxNew<NoxISO>();
    manager.AttachTo(NoxPathElement(set.get()), space);
    auto handle = NoxNew<Solid>("Handle", NoxMathVector(), 20);
    set->AddElement(handle.get());
    EXPECT_NE(ColorAt(0), background);
    // The handle is drawn at this very place, yet a pick finds nothing: what an interactive set
    // draws is not offered as model.
    EXPECT_FALSE(viewer->PickModel(At(0, 0)));

    // Detaching a model this way can destroy its representation, as the tests above show. The set
    // must come back with its element still in it, without a new AddElement.
    manager.DetachFrom(NoxPathElement(set.get()), space, true);
    manager.AttachTo(NoxPathElement(set.get()), space);
    EXPECT_NE(ColorAt(0), background) << "detaching spares the set's bag";
    // This was the last owner. The set does not hold the element, so the object dies and its
    // picture goes with it.
    handle.reset();
    EXPECT_EQ(ColorAt(0), background);
}

namespace {

/// A cube with graphic properties but no events of its own.
class Mute final : public Solid, public NoxVisProperties {
    // Lacking NoxModelEvents, it cannot pass an event on to a father. The path given with the
    // change has to lead to the root instead.
    NOX_CLASS(Mute, Solid, NoxVisProperties);

    Mute() : Solid("Mute", {}, 20), NoxVisProperties({NoxVPMesh}) {}
};

} // namespace

TEST_F(ManagerTest, AStoredChangeOfShowReachesTheRootForAnObjectWithoutEventsOfItsOwn) {
    const auto mute = NoxNew<Mute>();
    const NoxPathElement path{root.get(), left.get(), mute.get()};
    int heard = 0;
    NoxEventSubscriber subscriber;
    AddCallback(&subscriber, &root->GetDispatcher(), NoxIModelEvents::GetConnexion(), [&](const NoxEvent& event) {
        const auto* const show = NoxCast<NoxShowNotif>(event.notification);
        // Adds 1 only for a show notification about this object with the value Hidden, so an
        // unrelated event does not disturb the count.
        heard += show && show->GetObject() == mute.get() && show->GetShowAttribut() == NoxShowAttribut::Hidden;
    });
    NoxVisPropertiesValues hidden;
    hidden.SetShow(NoxShowAttribut::Hidden);
    NoxSetOfObject paths;
    paths.Append(NoxNew<NoxPathElement>(path).get());
    // The event names the object and the whole path, and the paths are passed separately as well.
    manager.SearchAndCommit({NoxNew<NoxModifyVisProperties>(mute.get(), path, NoxVPGlobal, NoxVPShow, hidden)}, paths);
    EXPECT_EQ(heard, 1);
    // Sent through left this time, with the value that is already stored, so the count must stay
    // at 1.
    left->Dispatch(*NoxNew<NoxModifyVisProperties>(mute.get(), path, NoxVPGlobal, NoxVPShow, hidden));
    EXPECT_EQ(heard, 1) << "nothing changed";
}

TEST_F(ManagerTest, AllByPathTakesTheGlobalPropertiesToo) {
    NoxVisPropertiesValues values = Red();
    values.SetShow(NoxShowAttribut::Hidden);
    values.SetLayer(7);
    ASSERT_EQ(cube->SetProperties(values, NoxVPAll, onTheLeft, false), S_OK);
    NoxVisPropertiesValues read;
    ASSERT_EQ(cube->GetProperties(read, NoxVPAll, onTheLeft), S_OK);
    unsigned layer = 0;
    EXPECT_EQ(read.GetLayer(layer), S_OK);
    EXPECT_EQ(layer, 7U);
    EXPECT_FALSE(viewer->PickModel(At(-100, 0))) << "hidden";
}

// In the first three rows the stored value is the highest one accepted, and the refused ones lie
// just outside: 0 and 10 around the symbols 1 to 9, for example. The last row stores the number
// for no layer, to show that a refusal leaves this special value alone too.
TEST_F(ManagerTest, AValueOutOfItsRangeIsRefusedAndLeavesTheStoredOne) {
    const auto points = NoxNew<NoxVisProperties>(std::initializer_list<NoxVisGeomType>{NoxVPPoint, NoxVPLine});
    const struct {
        NoxVisPropertyType type;
        NoxVisGeomType geometry;
        unsigned stored;
        std::vector<unsigned> refused;
    } cases[] = {
        {NoxVPSymbol, NoxVPPoint, 9, {0, 10}},
        {NoxVPLineType, NoxVPLine, 63, {0, 64}},
        {NoxVPLayer, NoxVPGlobal, 1000, {1001, 1022, 1024}},
        {NoxVPLayer, NoxVPGlobal, NoxLayerNumber::GetNoneLayerNumber(), {1001}},
    };
    for (const auto& [type, geometry, stored, refused] : cases) {
        NoxVisPropertiesValues values;
        values.Set(type, stored);
        ASSERT_EQ(points->SetPropertiesAtt(values, type, geometry), S_OK) << type;
        for (const unsigned wrong : refused) {
            values.Set(type, wrong);
            EXPECT_EQ(points->SetPropertiesAtt(values, type, geometry), E_INVALIDARG) << type << " " << wrong;
            // The write by path must refuse the same values. The object is its own root here, so
            // the path has a single element.
            EXPECT_EQ(points->SetProperties(values, type, NoxPathElement(points.get()), false), E_INVALIDARG);
            NoxVisPropertiesValues read;
            points->GetPropertiesAtt(read, type, geometry);
            EXPECT_EQ(read.Get(type), stored) << type << " " << wrong;
        }
    }
}

TEST_F(ManagerTest, EveryPropertySetKeepsItsValueWhileOthersAreSetAndUnsetAndInACopy) {
    const auto object =
        NoxNew<NoxVisProperties>(std::initializer_list<NoxVisGeomType>{NoxVPMesh, NoxVPEdge, NoxVPLine, NoxVPPoint});
    // Opacity 0 and pick false are in the list on purpose: a stored zero must stay different from
    // an unset property. Colour appears for three geometries, which must not overwrite each other.
    const struct {
        NoxVisPropertyType type;
        NoxVisGeomType geometry;
        unsigned value;
    } written[] = {
        {NoxVPLayer, NoxVPGlobal, 7},    {NoxVPColor, NoxVPEdge, 0x123456},  {NoxVPColor, NoxVPMesh, 0xFFFFFF},
        {NoxVPSymbol, NoxVPPoint, 9},    {NoxVPOpacity, NoxVPMesh, 0},       {NoxVPWidth, NoxVPLine, 63},
        {NoxVPPick, NoxVPGlobal, false}, {NoxVPColor, NoxVPPoint, 0xABCDEF},
    };
    const auto read = [](NoxVisProperties& properties, NoxVisPropertyType type, NoxVisGeomType geometry) {
        NoxVisPropertiesValues values;
        properties.GetPropertiesAtt(values, type, geometry);
        // An unset property becomes an empty optional, which never equals a stored 0.
        return values.IsDefault(type) ? std::nullopt : values.Get(type);
    };
    // Expects the writes from the index "from" up to but not including "to" to be stored and the
    // others to be unset. After the third write this is 0 to 3: the first three hold their values,
    // the other five are empty.
    const auto expectStored = [&](NoxVisProperties& properties, std::size_t from, std::size_t to) {
        for (std::size_t index = 0; index < std::size(written); ++index) {
            const auto& [type, geometry, value] = written[index];
            const std::optional<unsigned> expected = index >= from && index < to ? std::optional(value) : std::nullopt;
            EXPECT_EQ(read(properties, type, geometry), expected) << "write " << index << " of " << from << "-" << to;
        }
    };
    for (std::size_t count = 0; count < std::size(written); ++count) {
        const auto& [type, geometry, value] = written[count];
        NoxVisPropertiesValues values;
        values.Set(type, value);
        ASSERT_EQ(object->SetPropertiesAtt(values, type, geometry), S_OK) << count;
        expectStored(*object, 0, count + 1);
    }
    // Copied while the eight values are set. The object is emptied afterwards, so the last check
    // fails if the two share their storage.
    NoxVisProperties copy(*object);
    for (std::size_t count = 0; count < std::size(written); ++count) {
        const auto& [type, geometry, value] = written[count];
        NoxVisPropertiesValues values;
        // Marks the type as default, and writing that unsets the stored property. They go in the
        // order in which they were set, so after the first round the range is 1 to 8.
        values.SetDefault(type, 0);
        ASSERT_EQ(object->SetPropertiesAtt(values, type, geometry), S_OK) << count;
        expectStored(*object, count + 1, std::size(written));
    }
    expectStored(copy, 0, std::size(written));
}

TEST_F(ManagerTest, TheRenderingStyleChoosesFacesEdgesAndTransparency) {
    const NoxRGBA background = ColorAt(0);
    // Taken before any style is set, as the reference for an ordinary opaque face.
    const NoxRGBA face = ColorAt(-100);
    const auto hasOutline = [&] {
        const NoxHandle<NoxPixelImage> picture = NoxTakeSnapshot(viewer->GetSupport());
        // The cube is 40 wide and so covers y from -120 to -80; the row runs 10 beyond it on both
        // sides to be sure to cross its edges. One snapshot serves the whole row.
        for (int y = -130; y <= -70; ++y) {
            const NoxPixel pixel = At(y, 0);
            if (picture->GetPixel(pixel.x, pixel.y) == NoxGetPaletteColor(NoxColorIndex::Outline)) {
                return true;
            }
        }
        return false;
    };
    enum Centre { Face, Nothing, SeeThrough };
    // Without a style the viewer's edge mode decides about the outline. The other styles decide
    // for themselves, so they are mostly paired with the opposite mode: Mesh has no outline
    // although the viewer shows edges, Edge has one although it does not.
    const struct {
        NoxRenderingStyle style;
        bool viewerShowsEdges;
        Centre centre;
        bool outline;
    } cases[] = {
        {NoxRenderingStyle::None, true, Face, true},         {NoxRenderingStyle::None, false, Face, false},
        {NoxRenderingStyle::Mesh, true, Face, false},        {NoxRenderingStyle::Edge, false, Nothing, true},
        {NoxRenderingStyle::MeshAndEdge, false, Face, true}, {NoxRenderingStyle::Transparent, true, SeeThrough, true},
    };
    for (const auto& [style, viewerShowsEdges, centre, outline] : cases) {
        viewer->SetViewMode(NoxViewer::kViewEdges, viewerShowsEdges);
        NoxVisPropertiesValues values;
        values.SetRenderingStyle(style);
        ASSERT_EQ(cube->SetProperties(values, NoxVPRenderingStyle, onTheLeft, false), S_OK);
        const NoxRGBA seen = ColorAt(-100);
        const int style_ = static_cast<int>(style);
        EXPECT_EQ(seen == face, centre == Face) << style_;
        // A see-through face must differ from both references, so this check and the one above are
        // both false for it.
        EXPECT_EQ(seen == background, centre == Nothing) << style_;
        EXPECT_EQ(hasOutline(), outline) << style_;
        EXPECT_EQ(viewer->PickModel(At(-100, 0)) != nullptr, centre != Nothing) << style_;
    }
}

TEST(GraphicDefaults, TheNextSessionReadsItsOwnSettingsAgain) {
    // Drops what earlier tests in the same process may have left in the cached defaults, so that
    // the first session reads its own settings.
    NoxRunSessionEndFunctions();
    {
        const NoxSettingSession first({});
        NoxSettingRepository::GetRepository("DefaultColors")->WriteSetting("Mesh.Color", 0x0000FFU);
        EXPECT_EQ(NoxGetGeometryDefaults(NoxVPMesh).color, 0x0000FFU);
        NoxSetTransparencyMode(0);
        // Runs while the first session is still open. Without it the blue mesh and transparency
        // mode 0 would carry over into the next session.
        NoxRunSessionEndFunctions();
    }
    const NoxSettingSession next({});
    EXPECT_EQ(NoxGetGeometryDefaults(NoxVPMesh).color, 0xFFFFFFU);
    EXPECT_EQ(NoxGetTransparencyMode(), 1);
}
