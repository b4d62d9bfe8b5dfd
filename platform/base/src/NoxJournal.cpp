/*
 * Records calls as lines of script-like text in a process-wide journal, which may be absent.
 * ExitBeforeCall appends the line for a call and returns a context that holds the journal and the
 * line's index; ExitAfterCall takes that context and adds a failure code or the outputs to the
 * same line. New lines are recorded only while a journal is set and each LogForbidden has been
 * matched by a LogAuthorized.
 */
#include "NoxJournal.h"

#include "NoxImmortal.h"
#include "TextScan.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

struct Recording {
    std::shared_ptr<NoxJournal> journal;
    // The number of LogForbidden calls still in force, so that they can nest.
    int forbiddenDepth = 0;
};

Recording& TheRecording() {
    return NoxImmortal<Recording>();
}

struct Formatter {
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int value) const { return nox::ExactText(value); }
    std::string operator()(unsigned value) const { return nox::ExactText(value); }
    std::string operator()(double value) const { return nox::ExactText(value); }
    std::string operator()(const NoxUnicodeString& text) const { return nox::Quote(text); }
    std::string operator()(const NoxLogObject& object) const {
        // An object without a name is written as its bare type.
        return object.name.IsEmpty() ? object.type.Str() : object.type.Str() + '(' + nox::Quote(object.name) + ')';
    }
};

std::string FormatList(std::span<const NoxLogArgument> arguments) {
    std::string text;
    const char* separator = "";
    for (const NoxLogArgument& argument : arguments) {
        // Empty before the first argument, a comma before each later one.
        text += std::exchange(separator, ", ");
        text += std::visit(Formatter(), argument);
    }
    return text;
}

} // namespace

void NoxJournal::Append(const NoxLogItem& item) {
    if (item.method.IsEmpty()) {
        return;
    }
    _lines.push_back(Formatter()(item.object) + '.' + item.method.Str() + '(' + FormatList(item.arguments) + ')');
}

std::string NoxJournal::GetText() const {
    std::string text;
    for (const std::string& line : _lines) {
        text += line + '\n';
    }
    return text;
}

std::shared_ptr<NoxJournal> NoxIExecLogEnv::SetJournal(std::shared_ptr<NoxJournal> journal) {
    // The previous journal is handed back, so that a caller can restore it.
    return std::exchange(TheRecording().journal, std::move(journal));
}

const std::shared_ptr<NoxJournal>& NoxIExecLogEnv::GetJournal() {
    return TheRecording().journal;
}

bool NoxIExecLogEnv::IsLogActive() {
    return GetJournal() && TheRecording().forbiddenDepth == 0;
}

std::optional<NoxLogItem> NoxIExecLogEnv::QueryActiveLog2() {
    return IsLogActive() ? std::optional(NoxLogItem()) : std::nullopt;
}

void NoxIExecLogEnv::InsertLogItem(const NoxLogItem& item) {
    if (IsLogActive()) {
        GetJournal()->Append(item);
    }
}

void NoxIExecLogEnv::LogForbidden() {
    ++TheRecording().forbiddenDepth;
}

void NoxIExecLogEnv::LogAuthorized() {
    int& depth = TheRecording().forbiddenDepth;
    // Stops at 0, so that a surplus LogAuthorized does not cancel a later LogForbidden.
    depth = std::max(depth - 1, 0);
}

std::string NoxFormatResult(HRESULT result) {
    // The size of the sample includes the terminator. A result of -2147467259 is written as
    // 0x80004005.
    char text[sizeof "0x80004005"];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
    return text;
}

NoxCallContext ExitBeforeCall(std::string_view interfaceName, NoxMethod method,
                              std::span<const NoxLogArgument> inputs) {
    if (!NoxIExecLogEnv::IsLogActive()) {
        return {};
    }
    const std::shared_ptr<NoxJournal>& journal = NoxIExecLogEnv::GetJournal();
    // Read before the append, when the count of lines is still the index of the line to come.
    const std::size_t line = journal->GetLines().size();
    journal->Append({{interfaceName}, method.name, {inputs.begin(), inputs.end()}});
    journal->Annotate(line, " ' method " + std::to_string(method.number));
    // The outcome goes to this journal even if another is set, or recording is forbidden, during
    // the call.
    return {journal, line};
}

void ExitAfterCall(const NoxCallContext& context, HRESULT result, std::span<const NoxLogArgument> outputs) {
    if (!context.journal) {
        return;
    }
    if (Failed(result)) {
        context.journal->Annotate(context.line, " failed with " + NoxFormatResult(result));
    } else if (!outputs.empty()) {
        context.journal->Annotate(context.line, " gave " + FormatList(outputs));
    }
}
