/*
 * Prints the lines of the search trace: plain text, calls, values, and the life marks of objects.
 * Each writer first asks NoxSearchTracing and prints nothing when it answers no.
 */
#include "NoxApfSearchTrace.h"

#include "NoxEnvironment.h"

#include <cstdint>

namespace {

unsigned AddressOf(const void* object) {
    // Keeps the low 32 bits, which fill the eight hexadecimal digits of the output: 0x7f1234567890
    // prints as 34567890. Without pointers it prints 00000000.
    return NoxApfTraceWithoutPtr() ? 0 : static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(object));
}

} // namespace

NoxTrace NoxApfSearchTrace("ApfSearch", "Search command", NoxTrace::Output::StandardOutput);
NoxTrace NoxFrmCtxTrace("FrmCtx", "ApplicationFrame context traces");

bool NoxApfTraceWithoutPtr() {
    // Read once, on the first call. Only the presence of the variable counts, whatever its value.
    static const bool kWithoutPointers = NoxGetEnv("NoxTraceWithoutPtr").has_value();
    return kWithoutPointers;
}

void NoxSearchTraceLine(std::string_view line) {
    if (NoxSearchTracing()) {
        // The precision carries the length, because a string_view need not end in a null
        // character.
        NoxApfSearchTrace.Print("%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void NoxSearchTraceCall(const char* className, const void* object, const char* operation) {
    if (NoxSearchTracing()) {
        NoxApfSearchTrace.Print(" %s[%.8x]::%s\n", className, AddressOf(object), operation);
    }
}

void NoxSearchTraceValue(const char* name, std::string_view value) {
    if (NoxSearchTracing()) {
        NoxApfSearchTrace.Print(" %s[%.*s]\n", name, static_cast<int>(value.size()), value.data());
    }
}

void NoxSearchTraceValue(const char* name, int value) {
    if (NoxSearchTracing()) {
        NoxApfSearchTrace.Print(" %s[%d]\n", name, value);
    }
}

void NoxSearchLifeTrace::Write(char mark) const {
    if (NoxSearchTracing()) {
        NoxApfSearchTrace.Print("%c%s[%.8x]\n", mark, _className, AddressOf(_object));
    }
}
