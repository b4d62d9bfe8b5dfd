/*
 * Reads and writes the text form of a settings layer, and turns repository names into file names.
 * ReadSettingFile loads the text and hands it to Parse, which checks the first line, passes the
 * entries to ParseEntry and asks for a closing line, so that a file cut short is noticed.
 * FormatSettingFile writes the same form back.
 */
#include "settings/SettingFile.h"

#include "NoxFile.h"
#include "TextScan.h"

#include <system_error>

namespace nox {
namespace {

constexpr std::string_view kFirstLine = "orbex-settings 1";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kLockWord = "lock";
constexpr std::string_view kExtension = ".settings";
constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;
/// Leaves room, in the 255 bytes of a file name, for the suffix of a file that is kept aside.
constexpr std::size_t kMaxStemSize = 200;

bool ParseEntry(std::string_view line, SettingLayer& layer) {
    // Keys are quoted, so an attribute that is itself called lock begins with a quotation mark and
    // is not taken for the lock word.
    const bool isLock = TakeToken(line, kLockWord);
    std::optional<std::string> key = TakeQuoted(line);
    if (!key) {
        return false;
    }
    if (isLock) {
        layer.locks.insert(std::move(*key));
        return line.empty();
    }
    std::optional<SettingValue> value = ParseTypedValue(line);
    if (value) {
        layer.values.insert_or_assign(std::move(*key), std::move(*value));
    }
    return value.has_value();
}

/// Answers what is wrong with the line `lineNumber`, or null.
const char* Parse(std::string_view text, SettingLayer& layer, int& lineNumber) {
    lineNumber = 1;
    SkipByteOrderMark(text);
    if (Trim(TakeLine(text)) != kFirstLine) {
        return "not a settings file of this version";
    }
    while (!text.empty()) {
        const std::string_view line = Trim(TakeLine(text));
        ++lineNumber;
        if (line == kLastLine) {
            return TrimFront(text).empty() ? nullptr : "something follows the end";
        }
        // A bad last line is let through here, so that an entry cut off in the middle is reported
        // as a truncated file by the return below.
        if (!line.empty() && !line.starts_with('#') && !ParseEntry(line, layer) && !text.empty()) {
            return "not a setting";
        }
    }
    return "the file is truncated";
}

} // namespace

const SettingValue* SettingLayer::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::optional<std::string> SettingFileName(std::string_view repository) {
    std::string stem;
    for (const char c : repository) {
        // A leading dot is escaped, so no repository name can give a hidden file or a step to the
        // parent folder.
        if (IsWordCharacter(c) || c == '-' || (c == '.' && !stem.empty())) {
            stem += c;
        } else {
            stem += '%' + HexText(c);
        }
    }
    // Measured after escaping: 200 bytes and the 9 of the extension leave 46 for a suffix.
    if (stem.empty() || stem.size() > kMaxStemSize) {
        return std::nullopt;
    }
    return stem.append(kExtension);
}

SettingFileReading ReadSettingFile(const std::string& path) {
    using Outcome = SettingFileReading::Outcome;
    std::string text;
    if (const std::error_code failure = NoxReadFile(path, text, kMaxFileSize)) {
        if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory) {
            return {};
        }
        return {Outcome::Unreadable, {}, path + ": " + failure.message()};
    }
    SettingFileReading reading;
    int lineNumber = 0;
    // The layer may be partly filled when Parse fails, so the answer below carries an empty one
    // instead.
    if (const char* reason = Parse(text, reading.layer, lineNumber)) {
        return {Outcome::Damaged, {}, path + ':' + std::to_string(lineNumber) + ": " + reason};
    }
    return reading;
}

std::string FormatSettingFile(const SettingLayer& layer) {
    std::string text = std::string(kFirstLine) + '\n';
    // Both containers are sorted, so equal layers give the same text.
    for (const auto& [key, value] : layer.values) {
        text += Quote(key) + ' ' + FormatTypedValue(value) + '\n';
    }
    for (const std::string& key : layer.locks) {
        text += std::string(kLockWord) + ' ' + Quote(key) + '\n';
    }
    return text.append(kLastLine) + '\n';
}

} // namespace nox
