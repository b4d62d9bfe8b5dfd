#include "NoxJournal.h"

#include "NoxImmortal.h"
#include "TextScan.h"

#include <algorithm>
#include <utility>

namespace {

struct Recording {
    std::shared_ptr<NoxJournal> journal;
    int forbiddenDepth = 0;
};

Recording& TheRecording() {
    return NoxImmortal<Recording>();
}

struct Formatter {
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int value) const { return nox::ExactText(value); }
    std::string operator()(double value) const { return nox::ExactText(value); }
    std::string operator()(const NoxUnicodeString& text) const { return nox::Quote(text); }
    std::string operator()(const NoxLogObject& object) const {
        return object.name.IsEmpty() ? object.type.Str() : object.type.Str() + '(' + nox::Quote(object.name) + ')';
    }
};

} // namespace

void NoxJournal::Append(const NoxLogItem& item) {
    if (item.method.IsEmpty()) {
        return;
    }
    std::string line = Formatter()(item.object) + '.' + item.method.Str() + '(';
    const char* separator = "";
    for (const NoxLogArgument& argument : item.arguments) {
        line += std::exchange(separator, ", ");
        line += std::visit(Formatter(), argument);
    }
    _lines.push_back(line + ')');
}

std::string NoxJournal::GetText() const {
    std::string text;
    for (const std::string& line : _lines) {
        text += line + '\n';
    }
    return text;
}

std::shared_ptr<NoxJournal> NoxIExecLogEnv::SetJournal(std::shared_ptr<NoxJournal> journal) {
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
    depth = std::max(depth - 1, 0);
}
