#pragma once

#include "NoxError.h"
#include "NoxLgr.h"

class Nox3DBagRep;
class NoxDocument;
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

/// Names the document's storage in the error, and hands it to the session's NoxISaveLoadError, which takes it over;
/// without a document or a session it is dropped.
void PublishSaveError(NoxDocument* document, const SaveError& error);
void PublishSaveError(NoxDocument* document, NoxSaveLoadError error);

/// Destroys a document's root bag and the representation under it, which windows may show, and clears both.
void DestroyShownRep(NoxDocument* document, Nox3DBagRep*& root, NoxRep*& rep);

} // namespace nox
