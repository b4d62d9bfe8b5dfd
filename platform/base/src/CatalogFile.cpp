#include "CatalogFile.h"

#include "NoxFile.h"
#include "NoxUnicodeString.h"
#include "TextScan.h"

#include <string_view>
#include <system_error>
#include <utility>

namespace nox {
namespace {

constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

class CatalogParser {
public:
    /// Answers what is wrong with the line, or null.
    const char* ParseLine(std::string_view line) {
        if (line.empty() || line.starts_with('#')) {
            return nullptr;
        }
        if (!NoxUnicodeString::IsValidUtf8(line)) {
            return "the line is not UTF-8";
        }
        const bool continues = _value && line.starts_with('"');
        if (const char* reason = continues ? nullptr : TakeKey(line)) {
            return reason;
        }
        const std::optional<std::string> text = TakeQuoted(line);
        if (!text) {
            return "expected a text between double quotes, with known escapes only";
        }
        *_value += *text;
        return line.empty() ? nullptr : "something follows the closing quote";
    }

    CatalogEntries TakeEntries() { return std::move(_entries); }

private:
    const char* TakeKey(std::string_view& line) {
        const std::string_view key = Trim(TakeUntil(line, "=\""));
        if (key.empty() || !TakeToken(line, "=")) {
            return "expected KEY = \"TEXT\"";
        }
        const auto [entry, isNew] = _entries.try_emplace(std::string(key));
        _value = &entry->second;
        return isNew ? nullptr : "the key is given twice";
    }

    CatalogEntries _entries;
    /// That of the last key, which a line of text alone continues.
    std::string* _value = nullptr;
};

} // namespace

std::optional<CatalogEntries> ReadCatalogFile(const std::string& path, std::string& error) {
    std::string contents;
    if (const std::error_code failure = NoxReadFile(path, contents, kMaxFileSize)) {
        error = path + ": " + failure.message();
        return std::nullopt;
    }
    std::string_view rest = contents;
    SkipByteOrderMark(rest);
    CatalogParser parser;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        if (const char* reason = parser.ParseLine(Trim(TakeLine(rest)))) {
            error = path + ':' + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
    }
    return parser.TakeEntries();
}

} // namespace nox
