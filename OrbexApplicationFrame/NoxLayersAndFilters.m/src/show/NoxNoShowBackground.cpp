/*
 * Gives the no-show background as fractions: the channels start from kDefault, pass through
 * NoxGetNoShowBackgroundRGB and are divided by a float, so 255 becomes 1.0.
 */
#include "NoxNoShowBackground.h"

#include "NoxSupport.h"

namespace {

constexpr float kFullIntensity = 255;
constexpr NoxRGBA kDefault{150, 185, 165};

} // namespace

NoxBackgroundColor NoxGetNoShowBackgroundColor() {
    int red = kDefault.red;
    int green = kDefault.green;
    int blue = kDefault.blue;
    NoxGetNoShowBackgroundRGB(red, green, blue);
    return {red / kFullIntensity, green / kFullIntensity, blue / kFullIntensity};
}
