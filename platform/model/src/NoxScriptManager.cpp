#include "NoxIScriptManager.h"

#include "NoxJournal.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

/// A comment line of a journal script.
constexpr std::string_view kCommentMark = "' ";

class JournalContext final : public NoxIJournalContext {
    NOX_CLASS(JournalContext, NoxBaseUnknown, NoxIJournalContext);

    HRESULT AddObject(std::string_view name, NoxBaseUnknown* object) override {
        if (name.empty() || !object) {
            return E_INVALIDARG;
        }
        _objects.insert_or_assign(std::string(name), NoxBaseUnknown_var(object));
        return S_OK;
    }

    /// One comment line per object, which tells a reader what the script's names stand for.
    void Describe(std::ostream& stream) const {
        for (const auto& [name, object] : _objects) {
            const NoxBaseUnknown* const implementation = object->GetImpl();
            stream << kCommentMark << name << " is a " << (implementation ? implementation->IsA() : "NoxBaseUnknown")
                   << '\n';
        }
    }

private:
    std::map<std::string, NoxBaseUnknown_var, std::less<>> _objects;
};

class ScriptManager final : public NoxIScriptManager {
    NOX_CLASS(ScriptManager, NoxBaseUnknown, NoxIScriptManager);

    ~ScriptManager() override { CloseJournal(); }

    HRESULT SuspendJournal() override {
        if (!_suspended) {
            _userJournal = NoxIExecLogEnv::SetJournal(nullptr);
            _suspended = true;
        }
        return S_OK;
    }

    HRESULT StartJournal() override {
        if (_open) {
            return E_FAIL;
        }
        SuspendJournal();
        _journal = std::make_shared<NoxJournal>();
        _context = NoxNew<JournalContext>();
        NoxIExecLogEnv::SetJournal(_journal);
        _open = true;
        return S_OK;
    }

    HRESULT GetJournalContext(NoxIJournalContext_var& context) override {
        context = _open ? NoxIJournalContext_var(_context.get()) : nullptr;
        return context ? S_OK : E_FAIL;
    }

    HRESULT CloseJournal() override {
        _open = false;
        if (_suspended) {
            NoxIExecLogEnv::SetJournal(std::move(_userJournal));
            _suspended = false;
        }
        return S_OK;
    }

    HRESULT WriteJournal(std::ostream& stream, std::string_view language) override {
        if (language != kJournalLanguage) {
            return E_INVALIDARG;
        }
        if (!_journal || !stream) {
            return E_FAIL;
        }
        stream << kCommentMark << language << '\n';
        _context->Describe(stream);
        stream << _journal->GetText();
        stream.flush();
        return stream ? S_OK : E_FAIL;
    }

private:
    std::shared_ptr<NoxJournal> _journal;
    std::shared_ptr<NoxJournal> _userJournal;
    NoxHandle<JournalContext> _context;
    bool _suspended = false;
    bool _open = false;
};

} // namespace

HRESULT GetScriptManager(NoxIScriptManager_var& manager) {
    try {
        manager = NoxNew<ScriptManager>();
        return S_OK;
    } catch (const std::bad_alloc&) {
        manager = nullptr;
        return E_OUTOFMEMORY;
    }
}

bool NoxScriptUtilities::IsMacroRecorderOn() {
    return NoxIExecLogEnv::IsLogActive();
}
