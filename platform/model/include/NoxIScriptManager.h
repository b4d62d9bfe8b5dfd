#pragma once

#include "NoxBaseUnknown.h"
#include "NoxResult.h"

#include <iosfwd>
#include <string_view>

NOX_DECLARE_INTERFACE(NoxIJournalContext);

/// The objects that the lines of a journal name, each under the name that a replay finds it by.
class NOX_API NoxIJournalContext : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIJournalContext, NoxBaseUnknown);

    /// E_INVALIDARG for an empty name or a null object. A second object of a name replaces the first.
    virtual HRESULT AddObject(std::string_view name, NoxBaseUnknown* object) = 0;
};

NOX_DECLARE_INTERFACE(NoxIScriptManager);

/// Records a journal of its own beside the user's, which goes on afterwards as it was:
///
///     SuspendJournal, StartJournal    the user's journal is set aside; calls are journaled afresh
///     GetJournalContext               the objects that the new journal names
///     CloseJournal                    recording stops, and the user's journal is the current one again
///     WriteJournal                    the new journal, as a script of the language given
///
/// One journal is open at a time: a second StartJournal before CloseJournal is refused.
class NOX_API NoxIScriptManager : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIScriptManager, NoxBaseUnknown);

    /// The language that WriteJournal writes.
    static constexpr std::string_view kJournalLanguage = "Journalling1";

    virtual HRESULT SuspendJournal() = 0;
    /// E_FAIL while a journal of this manager is open.
    virtual HRESULT StartJournal() = 0;
    /// E_FAIL and null unless a journal is open.
    virtual HRESULT GetJournalContext(NoxIJournalContext_var& context) = 0;
    virtual HRESULT CloseJournal() = 0;
    /// E_INVALIDARG for another language, E_FAIL when nothing was journaled since StartJournal or the stream fails.
    virtual HRESULT WriteJournal(std::ostream& stream, std::string_view language) = 0;
};

/// A new manager; E_OUTOFMEMORY and null when none can be made.
NOX_API HRESULT GetScriptManager(NoxIScriptManager_var& manager);

class NOX_API NoxScriptUtilities {
public:
    NoxScriptUtilities() = delete;

    /// Whether the user is recording a macro: a journal is being recorded and logging is not forbidden.
    static bool IsMacroRecorderOn();
};
