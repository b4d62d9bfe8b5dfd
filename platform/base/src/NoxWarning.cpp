/*
 * Hands each warning to the installed sink, or prints it to standard error while none is set.
 */
#include "NoxWarning.h"

#include "NoxImmortal.h"

#include <cstdio>
#include <utility>

namespace {
struct Warnings {
    NoxWarningSink sink;
};
} // namespace

void NoxWarn(const NoxUnicodeString& text) {
    // A copy, since a sink may replace itself.
    if (const NoxWarningSink sink = NoxImmortal<Warnings>().sink) {
        sink(text);
    } else {
        std::fprintf(stderr, "warning: %s\n", text.CStr());
    }
}

// Gives back the previous sink, so a caller can restore it later.
NoxWarningSink NoxSetWarningSink(NoxWarningSink sink) {
    return std::exchange(NoxImmortal<Warnings>().sink, std::move(sink));
}
