#pragma once

#include "NoxError.h"
#include "NoxLgr.h"

#include <string>
#include <string_view>
#include <vector>

class Nox3DBagRep;
class NoxDocument;
class NoxIVisu;
class NoxRep;

namespace nox {

inline constexpr const char* kLightweightCatalog = kLgrCatalog;

/// The save errors of the view-only documents.
struct SaveError {
    const char* id;
    const char* key;
};
/// The kind of error of a file that could not be read or written, for the session's reporters.
inline constexpr int kReadErrorType = 3;
/// What a writer answers to be asked again; only a light-weight file is written a second time.
inline constexpr int kWriteAgain = 20;
inline constexpr SaveError kWriteFailed{"1", "ERR_0001"};
inline constexpr SaveError kRewriteFailed{"2", "ERR_0002"};

/// Names the file that could not be written in the error, and hands it to the session's NoxISaveLoadError, which takes
/// it over; without a session it is dropped.
void PublishSaveError(std::string_view file, const SaveError& error);
/// The same, naming the document's storage; without a document it is dropped.
void PublishSaveError(NoxDocument* document, NoxSaveLoadError error);

/// Tells the session's reporter, when it has one, why a file gave no representation: the message of `key` in
/// kLightweightCatalog, whose first parameter is the file.
void ReportReadError(const char* key, std::vector<std::string> parameters);

/// The document's representation, built if need be, stamped as the document's own.
NoxRep* GetIdentifiedRep(NoxIVisu& document);
/// Makes `rep` the one the document shows: stamped as the document's, under the root bag, which the first makes.
void AttachShownRep(NoxIVisu& document, Nox3DBagRep*& root, NoxRep*& shown, NoxRep& rep);
/// Lets the shown representation go, its stamp cleared; the root bag stays.
void ReleaseShownRep(NoxRep*& shown);

/// How long the representation of a removed document lasts.
enum class ShownRepEnd {
    Everywhere,    ///< It goes at once, from every window that shows it.
    WithLastWindow ///< Windows that show it keep it; the last to let it go destroys it.
};

/// Destroys a document's root bag and lets the representation under it go, which windows may show, and clears both.
/// The document is told (ReleaseRep) before its representation is destroyed.
void DestroyShownRep(NoxDocument* document, Nox3DBagRep*& root, NoxRep*& rep, ShownRepEnd end);

} // namespace nox
