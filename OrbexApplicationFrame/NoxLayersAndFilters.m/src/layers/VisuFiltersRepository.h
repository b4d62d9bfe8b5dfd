#pragma once

#include "NoxHandle.h"
#include "NoxSettingRepository.h"
#include "NoxUnicodeString.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

class NoxDocument;
class NoxILayersAndFilters;

namespace nox::layers {

/// The store of the document, else of the current editor's, when that one keeps its own layers and filters.
NoxHandle<NoxILayersAndFilters> FindDocumentStore(NoxDocument* document);

/// The repository "VisuFilters", null when the store cannot give it.
NoxSettingRepository* GetVisuFilters();

/// The key `name` followed by the index in decimal.
std::string IndexedKey(std::string_view name, int index);

/// A stored text: its byte length under `lengthKey`, its chars under `textKey`. Only chars really stored are used,
/// whatever the length claims; nothing when none is.
std::optional<NoxUnicodeString> ReadText(const NoxSettingRepository& repository, std::string_view lengthKey,
                                         std::string_view textKey);
void WriteText(NoxSettingRepository& repository, std::string_view lengthKey, std::string_view textKey,
               const NoxUnicodeString& text);

/// 'V' and 'v' unlock the key; any other character locks it.
void WriteLock(NoxSettingRepository& repository, std::string_view key, char lock);
/// The repository's lock character, 0 for an absent key.
char ReadLock(const NoxSettingRepository& repository, std::string_view key);

/// Hands `take` each entry, 1 to the count stored under `countKey`, that `read` can read; the others are passed over.
/// No write stores more than `maximum` entries, so a larger count is damage and reads no further than that.
template <class Read, class Take>
void ReadEntries(const NoxSettingRepository& repository, std::string_view countKey, int maximum, Read read, Take take) {
    const int count = std::min(repository.ReadSettingOr(countKey, 0), maximum);
    for (int index = 1; index <= count; ++index) {
        if (auto entry = read(repository, index)) {
            take(std::move(*entry));
        }
    }
}

/// Stores how many entries were written, and saves the repository where asked.
void WriteCount(NoxSettingRepository& repository, std::string_view countKey, int count, int save);

} // namespace nox::layers
