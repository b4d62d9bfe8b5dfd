/*
 * Turns a selection into the one text shown for it. The count decides: an empty selection gives an
 * invitation, several objects give a number, and exactly one gives its last names or, when these
 * can't be had, a fixed text.
 */
#include "StatusLine.h"

#include "NoxCSO.h"
#include "NoxIAlias.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"

#include <optional>

namespace nox::select {

namespace {

constexpr int kNamesShown = 3;

NoxUnicodeString Message(const char* key, const char* defaultText) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, {}, defaultText);
}

// Filled once, on the first call of DescribeSelection, and kept for the life of the process, so
// the catalog isn't asked at each change of the selection. Two defaults begin with a space because
// they are joined straight onto a name or a number.
struct Texts {
    NoxUnicodeString nothing = Message("NoxSelect.SelElem.Message", "Select an object or a command");
    NoxUnicodeString afterNames = Message("NoxSelect.SelElem.Message1", " selected");
    NoxUnicodeString oneUnnamed = Message("NoxSelect.SelElem.Message2", "1 element selected");
    NoxUnicodeString afterCount = Message("NoxSelect.SelElem.Message3", " elements selected");
};

/// "Leaf/Father/Grandfather", when all three have a name.
std::optional<NoxUnicodeString> JoinLastNames(const NoxPathElement* path) {
    if (!path) {
        return std::nullopt;
    }
    NoxUnicodeString names;
    for (int level = 1; level <= kNamesShown; ++level) {
        const NoxIAlias_var named = NoxQuery<NoxIAlias>((*path)[path->GetSize() - level]);
        if (!named) {
            return std::nullopt;
        }
        // The leaf comes first and the slash goes before each later name: for the path P, G, B
        // this gives B, then B/G, then B/G/P.
        names += level == 1 ? named->GetAlias() : "/" + named->GetAlias();
    }
    return names;
}

} // namespace

NoxUnicodeString DescribeSelection(const NoxCSO& selection) {
    static const Texts texts;
    if (selection.IsEmpty()) {
        return texts.nothing;
    }
    if (selection.GetSize() > 1) {
        return NoxUnicodeString::FromNumber(selection.GetSize()) + texts.afterCount;
    }
    const std::optional names = JoinLastNames(NoxCast<NoxPathElement>(selection[0]));
    return names ? *names + texts.afterNames : texts.oneUnnamed;
}

} // namespace nox::select
