/*
 * Builds a caption from the rank, the count and the names along a path, deepest object first;
 * objects without an alias are skipped, and a slash follows each name.
 */
#include "NoxExtIVisuAliasPElt.h"

#include "NoxIAlias.h"
#include "NoxPathElement.h"
#include "NoxUnicodeString.h"

NoxUnicodeString NoxExtIVisuAliasPElt::GetAlias(int rank, int count) {
    NoxUnicodeString text = "  " + std::to_string(rank) + "/" + std::to_string(count) + "-  ";
    const NoxPathElement& path = *NoxCast<NoxPathElement>(GetImpl());
    for (auto element = path.rbegin(); element != path.rend(); ++element) {
        if (const NoxIAlias_var named = NoxQuery<NoxIAlias>(*element)) {
            text += named->GetAlias() + "/";
        }
    }
    return text;
}
