/*
 * Checks how graphic properties are read from paths: which element on a path carries a property,
 * how result codes and opacities are translated, and which value and sensitivity a group of paths
 * shows. The models are opened from short texts in the fixtures' constructors, and each test reads
 * them through the static methods of NoxGraphicPropertiesHeader. UseILayer switches a mode that
 * outlives the call, so the tests that turn it on turn it off again at the end; otherwise the
 * tests after them would read layers in the wrong mode.
 */
#include "FrameTest.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxISelectShow.h"
#include "NoxLayerNumber.h"
#include "NoxPathElement.h"

namespace {

// A model in which Kit imposes its colour and nothing else, so that the colour and the width of
// the same box have different carriers.
class GraphicPropertiesHeader : public FrameTest {
protected:
    GraphicPropertiesHeader() {
        Open(R"(
            Part "Frame"
              Assembly "Kit" impose=color
                Box "Plate"
              Line "Axis")");
    }

    /// The path down to the element that carries the property, or "none".
    std::string FindCarrier(const char* path, NoxVisPropertyType type) {
        // Starts as a real path on purpose: FindProperty has to empty it when it finds nothing,
        // and a leftover path to Frame would fail the comparison below.
        NoxPathElement carrier = *GetPath("Frame");
        const NoxIVisProperties_var found =
            NoxGraphicPropertiesHeader::FindProperty(carrier, GetPath(path).get(), type);
        EXPECT_EQ(!found, carrier.IsEmpty()) << path;
        return found ? orbex::GetPathNames(carrier) : "none";
    }
};

TEST_F(GraphicPropertiesHeader, TheHighestElementThatImposesAPropertyCarriesItElseTheDeepest) {
    // Plate is asked for three properties. Its colour stops at Kit, which imposes it, while width
    // and opacity go down to Plate itself. Axis has no imposing element above it and carries its
    // own.
    const std::tuple<const char*, NoxVisPropertyType, const char*> cases[] = {
        {"Frame/Kit/Plate", NoxVPColor, "Frame/Kit"},
        {"Frame/Kit/Plate", NoxVPWidth, "Frame/Kit/Plate"},
        {"Frame/Kit/Plate", NoxVPOpacity, "Frame/Kit/Plate"},
        {"Frame/Axis", NoxVPRenderingStyle, "Frame/Axis"},
        {"Frame/Axis", NoxVPColor, "Frame/Axis"},
    };
    for (const auto& [path, type, carrier] : cases) {
        EXPECT_EQ(FindCarrier(path, type), carrier) << path << " " << type;
    }
}

TEST_F(GraphicPropertiesHeader, NoPathHasNoCarrier) {
    NoxPathElement carrier = *GetPath("Frame");
    EXPECT_FALSE(NoxGraphicPropertiesHeader::FindProperty(carrier, nullptr, NoxVPColor));
    // The path to Frame put in beforehand must be gone, even though there was no path to search.
    EXPECT_TRUE(carrier.IsEmpty());
}

TEST(GraphicPropertiesHeaderCodes, ResultsSensitivitiesAndOpacityLevels) {
    using Header = NoxGraphicPropertiesHeader;
    // A plain failure such as E_FAIL is treated like an insensitive result, 16, and the older
    // interfaces count as a success, 8.
    const std::pair<HRESULT, unsigned long> sensitivities[] = {
        {S_OK, 8}, {kNoxVisUseOlderInterfaces, 8}, {kNoxVisMixed, 32}, {kNoxVisInsensitive, 16}, {E_FAIL, 16},
    };
    for (const auto& [result, sensitivity] : sensitivities) {
        EXPECT_EQ(Header::GetSensitivityFromResult(result), sensitivity) << result;
    }
    // Each pair of neighbours marks a boundary: 222 is the lowest opacity of level 0 and 221 the
    // highest of level 1, and likewise 159 and 158, 95 and 94, 32 and 31.
    const std::pair<unsigned, int> levels[] = {{255, 0}, {222, 0}, {221, 1}, {159, 1}, {158, 2},
                                               {95, 2},  {94, 3},  {32, 3},  {31, 4},  {0, 4}};
    for (const auto& [opacity, level] : levels) {
        EXPECT_EQ(Header::GetOpacityLevel(opacity), level) << opacity;
        // The opacity that stands for a level has to fall within that level again, or a value
        // chosen from the list would be shown on another line.
        EXPECT_EQ(Header::GetOpacityLevel(Header::GetLevelOpacity(level)), level) << level;
    }
    EXPECT_EQ(Header::GetKindFromIdentifier("ChangeLayer"), NoxGptbLayer);
    EXPECT_EQ(Header::GetKindFromIdentifier("NoxChangeRenderingStyleHdr"), NoxGptbRenderingStyle);
    // NoxChangeColor resembles the identifiers above but is not accepted as one.
    EXPECT_EQ(Header::GetKindFromIdentifier("NoxChangeColor"), NoxGptbUnknown);
}

class GraphicPropertiesReading : public FrameTest {
protected:
    GraphicPropertiesReading() {
        // The objects are chosen in pairs. Red and Pink agree in colour and layer, Red and Blue
        // agree only in opacity, and Free and Imposing differ only in whether they impose their
        // colour. Green has the colour of Free but is a box, not an assembly.
        Open(R"(
            Part "Frame"
              Box "Red" color=255,0,0 opacity=120 layer=1
              Box "Blue" color=0,0,255 opacity=120 layer=5
              Box "Pink" color=255,0,0 layer=1
              Line "Axis" weight=3 layer=1
              Box "Green" color=0,255,0
              Assembly "Free" color=0,255,0
              Assembly "Imposing" color=0,255,0 impose=color)");
    }

    std::vector<NoxHandle<NoxPathElement>> Paths(std::initializer_list<const char*> names) {
        std::vector<NoxHandle<NoxPathElement>> paths;
        for (const char* name : names) {
            paths.push_back(GetPath(name));
        }
        return paths;
    }

    NoxGraphicPropertiesHeader::Shown Read(NoxGptbTypeEnum kind, std::initializer_list<const char*> names) {
        return NoxGraphicPropertiesHeader::ReadFromListPath(kind, Paths(names));
    }

    std::pair<unsigned, unsigned> ReadLayer(std::initializer_list<const char*> names) {
        // No test expects 99, so an output that is never written shows up as a failure.
        unsigned layer = 99;
        unsigned sensitivity = 99;
        NoxGraphicPropertiesHeader::GetLayerFromListPath(Paths(names), layer, sensitivity);
        return {layer, sensitivity};
    }
};

TEST_F(GraphicPropertiesReading, TheCommonValueIsShownAndADifferentOneAsMixed) {
    using Header = NoxGraphicPropertiesHeader;
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Red"}).value, 0xFF0000U);
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Red"}).sensitivity, Header::kSensitive);
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Red", "Frame/Pink"}).sensitivity, Header::kSensitive);

    const Header::Shown mixed = Read(NoxGptbColor, {"Frame/Red", "Frame/Pink", "Frame/Blue"});
    // With a mix, the colour shown is that of Blue, the path that differs, and not the red that
    // the first two share.
    EXPECT_EQ(mixed.value, 0x0000FFU);
    EXPECT_EQ(mixed.sensitivity, Header::kMixed);

    EXPECT_EQ(Read(NoxGptbOpacity, {"Frame/Red", "Frame/Blue"}).value, 120U);
    EXPECT_EQ(Read(NoxGptbOpacity, {"Frame/Red", "Frame/Blue"}).sensitivity, Header::kSensitive);
    EXPECT_EQ(Read(NoxGptbWeight, {"Frame/Axis"}).value, 3U);
}

TEST_F(GraphicPropertiesReading, AnAssemblysFlagOffShowsTheNoneLine) {
    using Header = NoxGraphicPropertiesHeader;
    // Both assemblies have the none line created and report the same green. The flag alone decides
    // whether the none line or the colour is shown as chosen.
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Free"}),
              (Header::Shown{0x00FF00, Header::kSensitive, Header::kColorNone, Header::kCreateNoneLine}));
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Imposing"}),
              (Header::Shown{0x00FF00, Header::kSensitive, Header::kColorValue, Header::kCreateNoneLine}));
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Red"}).noneLine, Header::kDestroyNoneLine);
    // A flag that is off on one side and unknown on the other makes equal colours mixed.
    EXPECT_EQ(Read(NoxGptbColor, {"Frame/Free", "Frame/Green"}).sensitivity, Header::kMixed);
}

TEST_F(GraphicPropertiesReading, NoCarrierShowsWhiteDisabled) {
    const NoxGraphicPropertiesHeader::Shown shown = Read(NoxGptbColor, {});
    EXPECT_EQ(shown.value, 0xFFFFFFU);
    EXPECT_EQ(shown.sensitivity, NoxGraphicPropertiesHeader::kDisabled);
    // Red does have a layer, 1, but ReadFromListPath does not deliver layers; GetLayerFromListPath
    // does.
    EXPECT_EQ(Read(NoxGptbLayer, {"Frame/Red"}).sensitivity, NoxGraphicPropertiesHeader::kDisabled);
}

TEST_F(GraphicPropertiesReading, TheLayerIsCommonOrMixed) {
    EXPECT_EQ(ReadLayer({}), std::make_pair(0U, 16U));
    EXPECT_EQ(ReadLayer({"Frame/Red", "Frame/Pink", "Frame/Axis"}), std::make_pair(1U, 8U));
    // For mixed layers the first path's value is kept, 1 from Red, unlike the colour above, where
    // the differing one is shown.
    EXPECT_EQ(ReadLayer({"Frame/Red", "Frame/Blue"}), std::make_pair(1U, 32U));
}

TEST_F(GraphicPropertiesReading, ObjectsWithoutALayerInterfaceAreAllReadInLayerInterfaceMode) {
    // With the mode on, these objects give the same results as with it off, since none of them
    // brings a layer interface that would take precedence.
    NoxGraphicPropertiesHeader::UseILayer(1);
    EXPECT_EQ(ReadLayer({"Frame/Red", "Frame/Blue"}), std::make_pair(1U, 32U));
    EXPECT_EQ(ReadLayer({"Frame/Red", "Frame/Pink"}), std::make_pair(1U, 8U));
    NoxGraphicPropertiesHeader::UseILayer(0);
}

TEST_F(GraphicPropertiesReading, APathThatGivesNoObjectIsSkipped) {
    const auto bare = NoxNew<NoxPathElement>();
    const std::vector<NoxHandle<NoxPathElement>> paths = {NoxNew<NoxPathElement>(bare.get()), GetPath("Frame/Blue")};
    for (const int mode : {0, 1}) {
        NoxGraphicPropertiesHeader::UseILayer(mode);
        unsigned layer = 0;
        unsigned sensitivity = 0;
        NoxGraphicPropertiesHeader::GetLayerFromListPath(paths, layer, sensitivity);
        // Only Blue counts, so its layer 5 is reported as common. Had the first path been counted
        // as layer 0, the result would be mixed, 32.
        EXPECT_EQ(layer, 5U) << mode;
        EXPECT_EQ(sensitivity, 8U) << mode;
    }
    NoxGraphicPropertiesHeader::UseILayer(0);
}

/// An object that keeps its layer itself, and is what its path puts on a layer.
class KeptLayer final : public NoxISelectShow, public NoxILayer {
    NOX_CLASS(KeptLayer, NoxBaseUnknown, NoxISelectShow, NoxILayer);

    explicit KeptLayer(unsigned layer) : layer(layer) {}

    const IID& GetSelectShowInterface() override { return NoxISelectShow::ClassId(); }
    // Returning itself makes the path lead to this object, whose NoxILayer side is then asked for
    // the layer.
    NoxBaseUnknown* GetElement(NoxPathElement* /*path*/) override { return this; }
    HRESULT GetElementForHideShow(NoxPathElement* /*path*/, NoxBaseUnknown*& /*element*/, bool& /*post*/) override {
        return E_NOTIMPL;
    }
    HRESULT SelectShowPostProcess(NoxPathElement* /*path*/, NoxShowAttribut /*state*/) override { return S_OK; }
    unsigned GetLayer() override { return layer; }
    void SetLayer(unsigned value) override { layer = value; }

    unsigned layer;
};

TEST_F(GraphicPropertiesReading, InLayerInterfaceModeAnObjectsOwnLayerWins) {
    const auto three = NoxNew<KeptLayer>(3);
    const auto four = NoxNew<KeptLayer>(4);
    const auto path = [](KeptLayer& object) { return NoxNew<NoxPathElement>(&object); };
    const auto read = [](const std::vector<NoxHandle<NoxPathElement>>& paths) {
        unsigned layer = 99;
        unsigned sensitivity = 99;
        NoxGraphicPropertiesHeader::GetLayerFromListPath(paths, layer, sensitivity);
        return std::make_pair(layer, sensitivity);
    };
    NoxGraphicPropertiesHeader::UseILayer(1);
    EXPECT_EQ(read({path(*three), path(*three)}), std::make_pair(3U, 8U));
    EXPECT_EQ(read({path(*three), path(*four)}), std::make_pair(3U, 32U));
    // Only the objects that keep their layer are compared: Blue's graphic properties say 5.
    EXPECT_EQ(read({path(*three), GetPath("Frame/Blue")}), std::make_pair(3U, 8U));

    // With the mode on, the new layer goes through the object's own SetLayer, which changes 4 to
    // 6.
    NoxGraphicPropertiesHeader::SetLayerOnPath(path(*four).get(), 6);
    EXPECT_EQ(four->layer, 6U);
    NoxGraphicPropertiesHeader::UseILayer(0);
    // With the mode off, the object's interface is not used: the 7 never arrives, and the reading
    // below finds no layer at all, which gives 0 and 16 as for an empty list.
    NoxGraphicPropertiesHeader::SetLayerOnPath(path(*four).get(), 7);
    EXPECT_EQ(four->layer, 6U);
    EXPECT_EQ(read({path(*three), path(*four)}), std::make_pair(0U, 16U));
}

} // namespace
