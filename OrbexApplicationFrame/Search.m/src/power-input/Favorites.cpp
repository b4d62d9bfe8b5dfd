#include "NoxKeyboardAnalyser.h"
#include "NoxSettingRepository.h"

#include <string>

namespace {

constexpr const char* kCount = "NumberOfFavorites";
constexpr const char* kName = "Name";
constexpr const char* kQuery = "Query";
constexpr const char* kTransFormatQuery = "TransFormatQuery";

/// The count comes from a file, which may hold anything.
constexpr int kMostFavorites = 100'000;

NoxSettingRepository& Repository() {
    return *NoxSettingRepository::GetRepository("SearchFavoriteQueries");
}

std::string Key(const char* word, int position) {
    return word + std::to_string(position);
}

} // namespace

bool NoxKeyboardAnalyser::ReadFavorites(Texts& names, Texts& queries, Texts& tfQueries) {
    const NoxSettingRepository& repository = Repository();
    const int count = std::min(repository.ReadSettingOr(kCount, 0), kMostFavorites);
    bool any = false;
    for (int i = 1; i <= count; ++i) {
        NoxUnicodeString name;
        NoxUnicodeString query;
        if (repository.ReadSetting(Key(kName, i), name) > 0 && repository.ReadSetting(Key(kQuery, i), query) > 0) {
            names.Append(name);
            queries.Append(query);
            tfQueries.Append(repository.ReadSettingOr(Key(kTransFormatQuery, i), NoxUnicodeString()));
            any = true;
        }
    }
    return any;
}

bool NoxKeyboardAnalyser::GetFavorites(Texts& names, Texts& queries) {
    Texts tfQueries;
    return ReadFavorites(names, queries, tfQueries);
}

bool NoxKeyboardAnalyser::WriteFavorites(const Texts& names, const Texts& queries, const Texts& tfQueries) {
    if (names.Size() != queries.Size()) {
        return false;
    }
    NoxSettingRepository& repository = Repository();
    repository.WriteSetting(kCount, names.Size());
    for (int i = 1; i <= names.Size(); ++i) {
        repository.WriteSetting(Key(kName, i), names[i]);
        repository.WriteSetting(Key(kQuery, i), queries[i]);
        repository.WriteSetting(Key(kTransFormatQuery, i), tfQueries[i]);
    }
    return true;
}

void NoxKeyboardAnalyser::CommitFavorites() {
    Repository().Commit();
}

void NoxKeyboardAnalyser::RollbackFavorites() {
    Repository().Rollback();
}

void NoxKeyboardAnalyser::SaveFavorites() {
    Repository().SaveRepository();
}
