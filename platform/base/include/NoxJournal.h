#pragma once

#include "NoxApi.h"
#include "NoxResult.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// An automation object as a macro names it. A journal keeps no object alive.
struct NoxLogObject {
    NoxString type;
    /// Empty where the type says enough, as for the selection.
    NoxUnicodeString name = {};
};

using NoxLogArgument = std::variant<bool, int, unsigned, double, NoxUnicodeString, NoxLogObject>;

/// One call of a method of an automation object.
struct NoxLogItem {
    NoxLogObject object;
    NoxString method;
    std::vector<NoxLogArgument> arguments = {};
};

/// A recorded macro, one call a line, with texts quoted and escaped:
///
///     OrbexSelection.Search("Name=Plate*,all")
///     OrbexSelection.Add(OrbexBase("Plate"))
class NOX_API NoxJournal {
public:
    /// An item without a method is dropped: there is no call to replay.
    void Append(const NoxLogItem& item);
    /// Adds to the end of a line.
    void Annotate(std::size_t line, std::string_view remark) { _lines.at(line) += remark; }

    const std::vector<std::string>& GetLines() const { return _lines; }
    /// Every line, each ended by a line feed.
    std::string GetText() const;

private:
    std::vector<std::string> _lines;
};

/// The journal that is being recorded, if any.
class NOX_API NoxIExecLogEnv {
public:
    NoxIExecLogEnv() = delete;

    /// Records into `journal` from now on, or stops recording when it is null. Answers the previous journal.
    static std::shared_ptr<NoxJournal> SetJournal(std::shared_ptr<NoxJournal> journal);
    static const std::shared_ptr<NoxJournal>& GetJournal();

    /// Whether a journal is being recorded and logging is not forbidden.
    static bool IsLogActive();
    /// A blank item to fill and insert, only while the log is active.
    static std::optional<NoxLogItem> QueryActiveLog2();
    /// Does nothing unless the log is active.
    static void InsertLogItem(const NoxLogItem& item);

    /// They nest: logging resumes when each LogForbidden has had its LogAuthorized.
    static void LogForbidden();
    static void LogAuthorized();
};

/// An operation of an automation interface.
struct NoxMethod {
    int number;
    std::string_view name;
};

/// Where a call that is under way was journaled. The journal is null when it was not.
struct NoxCallContext {
    std::shared_ptr<NoxJournal> journal;
    std::size_t line = 0;
};

/// A result code as a journal and scripts show it: "0x80004005".
NOX_API std::string NoxFormatResult(HRESULT result);

/// The two hooks around an automation call. The first writes its line, so that a call comes before those that it
/// causes; the second completes the line's comment with the outcome:
///
///     OrbexSearchSettingAtt.get_MaxDisplayedResults() ' method 17 gave 100
///     OrbexSearchSettingAtt.put_MaxDisplayedResults(5) ' method 18 failed with 0x80004005
NOX_API NoxCallContext ExitBeforeCall(std::string_view interfaceName, NoxMethod method,
                                      std::span<const NoxLogArgument> inputs);
NOX_API void ExitAfterCall(const NoxCallContext& context, HRESULT result, std::span<const NoxLogArgument> outputs = {});
