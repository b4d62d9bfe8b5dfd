#pragma once

#include "NoxApi.h"
#include "NoxTrace.h"

#include <string_view>

/// The channel "ApfSearch". Write to it through the functions below, which do nothing unless NoxSearchTracing.
extern NOX_API NoxTrace NoxApfSearchTrace;
/// The channel "FrmCtx", to standard error, for the traces of the frame's contexts.
extern NOX_API NoxTrace NoxFrmCtxTrace;

/// Whether addresses are written as 0, so that the traces of two runs can be compared.
NOX_API bool NoxApfTraceWithoutPtr();

/// Test this first wherever the arguments of a trace cost something to make.
inline bool NoxSearchTracing() {
    return NoxApfSearchTrace.IsOn() && NoxDevelopmentStage();
}

NOX_API void NoxSearchTraceLine(std::string_view line);
/// " Class[address]::operation"
NOX_API void NoxSearchTraceCall(const char* className, const void* object, const char* operation);
/// " name[value]"
NOX_API void NoxSearchTraceValue(const char* name, std::string_view value);
NOX_API void NoxSearchTraceValue(const char* name, int value);

/// A member that traces the birth and the death of its object: `NoxSearchLifeTrace _trace{this};`.
class NOX_API NoxSearchLifeTrace {
public:
    template <class Object>
    explicit NoxSearchLifeTrace(const Object* object) : _className(Object::ClassName()), _object(object) {
        Write('#');
    }
    NoxSearchLifeTrace(const NoxSearchLifeTrace&) = delete;
    NoxSearchLifeTrace& operator=(const NoxSearchLifeTrace&) = delete;
    ~NoxSearchLifeTrace() { Write('~'); }

private:
    void Write(char mark) const;

    const char* _className;
    const void* _object;
};
