/*
 * Keeps layer and filter settings in a repository of keyed values. A text takes two keys, one for
 * its byte length and one for its chars, and ReadText checks both against each other and as UTF-8
 * before it gives a text back. List entries use numbered keys, with their count stored separately
 * by WriteCount.
 */
#include "VisuFiltersRepository.h"

#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxILayersAndFilters.h"

#include <algorithm>
#include <span>
#include <vector>

namespace nox::layers {

NoxHandle<NoxILayersAndFilters> FindDocumentStore(NoxDocument* document) {
    if (!document) {
        const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
        document = editor ? editor->GetDocument() : nullptr;
    }
    return NoxQuery<NoxILayersAndFilters>(document);
}

NoxSettingRepository* GetVisuFilters() {
    return NoxSettingRepository::GetRepository("VisuFilters");
}

std::string IndexedKey(std::string_view name, int index) {
    // There is no separator, so ("A", 12) and ("A1", 2) both give "A12"; names used side by side
    // must not end in digits.
    return std::string(name) + std::to_string(index);
}

std::optional<NoxUnicodeString> ReadText(const NoxSettingRepository& repository, std::string_view lengthKey,
                                         std::string_view textKey) {
    int length = 0;
    repository.ReadSetting(lengthKey, length);
    // The buffer is sized by what is stored, never by the claimed length alone.
    const int available = std::min(length, repository.GetCount(textKey));
    // Catches a negative length too, before the cast below would turn it into a huge size.
    if (available <= 0) {
        return std::nullopt;
    }
    std::vector<char> buffer(static_cast<std::size_t>(available));
    const int read = repository.ReadSetting(textKey, buffer);
    if (read <= 0) {
        return std::nullopt;
    }
    // Only the chars really read count. If the cut falls inside a multi-byte character, the check
    // below rejects the whole text.
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(read));
    if (!NoxUnicodeString::IsValidUtf8(bytes)) {
        return std::nullopt;
    }
    return NoxUnicodeString(std::string(bytes));
}

void WriteText(NoxSettingRepository& repository, std::string_view lengthKey, std::string_view textKey,
               const NoxUnicodeString& text) {
    const std::string_view bytes = text.View();
    // The length is in bytes, not characters: "é" stores 2. An empty text stores 0, which ReadText
    // reports as no text.
    repository.WriteSetting(lengthKey, static_cast<int>(bytes.size()));
    repository.WriteSetting(textKey, std::span<const char>(bytes.data(), bytes.size()));
}

void WriteLock(NoxSettingRepository& repository, std::string_view key, char lock) {
    if (lock == 'V' || lock == 'v') {
        repository.Unlock(key);
    } else {
        repository.Lock(key);
    }
}

char ReadLock(const NoxSettingRepository& repository, std::string_view key) {
    return static_cast<char>(repository.GetLock(key));
}

void WriteCount(NoxSettingRepository& repository, std::string_view countKey, int count, int save) {
    repository.WriteSetting(countKey, count);
    if (save) {
        repository.SaveRepository();
    }
}

} // namespace nox::layers
