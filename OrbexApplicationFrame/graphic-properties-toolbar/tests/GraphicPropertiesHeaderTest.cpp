#include "FrameTest.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxPathElement.h"

namespace {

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
        NoxPathElement carrier = *GetPath("Frame");
        const NoxIVisProperties_var found =
            NoxGraphicPropertiesHeader::FindProperty(carrier, GetPath(path).get(), type);
        EXPECT_EQ(!found, carrier.IsEmpty()) << path;
        return found ? orbex::GetPathNames(carrier) : "none";
    }
};

TEST_F(GraphicPropertiesHeader, TheHighestElementThatImposesAPropertyCarriesItElseTheDeepest) {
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
    EXPECT_TRUE(carrier.IsEmpty());
}

} // namespace
