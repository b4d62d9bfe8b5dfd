#pragma once

#include "NoxApi.h"

/// Whether diagnostics for developers are wanted: off, unless NOX_DEVELOPMENT_STAGE is set when the process starts.
NOX_API bool NoxDevelopmentStage();
NOX_API void NoxSetDevelopmentStage(bool on);

/// A named channel of diagnostics; several may share a name. It starts on when the variable NOX_TRACE, a list of
/// names separated by commas, holds its name or "*". A static channel may be written to until the process ends.
class NOX_API NoxTrace {
public:
    enum class Output { StandardError, StandardOutput };

    /// Both texts are literals. The description is written once, before the first line.
    explicit NoxTrace(const char* name, const char* description = "", Output output = Output::StandardError);

    const char* GetName() const { return _name; }
    /// Test this first wherever the arguments of Print cost something to make.
    bool IsOn() const { return _on; }
    void SetOn(bool on) { _on = on; }

    [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...);

private:
    const char* _name;
    const char* _pendingDescription;
    Output _output;
    bool _on;
};
