#include "NoxCommandHeader.h"
#include "NoxEnvironment.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxScopeGuard.h"

#include <optional>

namespace {

/// A title matches in any case, also when the name has blanks too many or lacks the dots of a dialog's title.
bool IsTitled(const NoxCommandHeader& header, const NoxUnicodeString& name) {
    const NoxUnicodeString title = header.GetTitle();
    const NoxUnicodeString joined = name.Strip(NoxUnicodeString::NoxStripMode::All);
    for (const NoxUnicodeString& form : {name, joined, name + "...", joined + "..."}) {
        if (form.GetLengthInChar() == title.GetLengthInChar() &&
            (form.ToUpper() == title.ToUpper() || form.ToLower() == title.ToLower())) {
            return true;
        }
    }
    return false;
}

/// The first available header of that name, else the last unavailable one, else null.
NoxCommandHeader* IsCommand(const NoxUnicodeString& name, NoxHeaderGroup group) {
    NoxCommandHeader* match = nullptr;
    const int count = name.IsEmpty() ? 0 : NoxCommandHeader::GetHeaderCount(group);
    for (int position = 1; position <= count; ++position) {
        NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(position);
        if (!header || header->GetID() == "StartCommand" || (match && match->GetID() == header->GetID())) {
            continue;
        }
        if (header->GetUserAlias() == name || header->GetAlias().Str() == name.Str() || IsTitled(*header, name)) {
            match = header;
            if (match->IsAvailable()) {
                break;
            }
        }
    }
    return match;
}

struct Request {
    NoxHandle<NoxCommandHeader> header;
    std::optional<NoxUnicodeString> argument = {};
};

Request FindRequest(const NoxUnicodeString& text) {
    const int blank = text.SearchSubString(NoxUnicodeChar(' '));
    if (blank < 0) {
        return {IsCommand(text, NoxHeaderGroup::All)};
    }
    for (const NoxHeaderGroup group : {NoxHeaderGroup::Current, NoxHeaderGroup::All}) {
        if (NoxCommandHeader* const header = IsCommand(text, group)) {
            return {header};
        }
        if (NoxCommandHeader* const header = IsCommand(text.SubString(0, blank), group)) {
            return {header, NoxExpandString(text.SubString(blank + 1))};
        }
    }
    return {};
}

/// A header that expects anything but a text keeps its own argument.
void StartWith(NoxCommandHeader& header, const NoxUnicodeString& argument) {
    const NoxString narrow = argument.Str();
    const NoxScopeGuard restore([&header, own = header.GetPtrArgument()] { header.SetArgument(own); });
    const NoxUnicodeString type = header.GetResourceValue("ArgumentType");
    if (type == "NoxUnicodeString") {
        header.SetArgument(&argument);
    } else if (type.IsEmpty() || type == "NoxString") {
        header.SetArgument(&narrow);
    }
    header.StartCommand();
}

} // namespace

NoxKeyboardAnalyser::Result NoxKeyboardAnalyser::AnalyseCmd(const NoxUnicodeString& text) {
    const NoxUnicodeString line = text.Strip();
    const auto [header, argument] = FindRequest(line);
    if (header && header->IsAvailable()) {
        if (argument) {
            StartWith(*header, *argument);
        } else {
            header->StartCommand();
        }
        return Result::Handled;
    }
    if (!_popErrors) {
        return Result::NotHandled;
    }
    NotifyError((header ? use_catalog("UnavailableCommand", "Unavailable command : ")
                        : use_catalog("UnknownCommand", "Unknown command : ")) +
                line);
    return Result::Handled;
}
