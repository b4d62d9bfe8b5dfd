/*
 * Ties an id to a command class and argument, and starts, finds and stops the resulting commands.
 * StartCommand passes through StartCommandWith to the virtual CreateCommand, and what that returns
 * is remembered in _commands, from which FindCommand serves StopCommand and GetCmdState. Titles
 * come from catalogs that GetResourceFile names level by level. Construction enters the header in
 * HeaderList, which owns it from then on.
 */
#include "NoxCommandHeader.h"

#include "HeaderList.h"
#include "NoxApplication.h"
#include "NoxCommandSelector.h"
#include "NoxFrmEditor.h"
#include "NoxInteraction.h"
#include "NoxMsgCatalog.h"
#include "NoxRscCatalog.h"
#include "NoxScopeGuard.h"

using nox::HeaderList;

namespace {

// The argument of the start in progress. StartCommandWith sets it around CreateCommand, so a
// command can read it through GetCurrentArgument while it is being made.
NoxCreationArgument currentArgument;

bool HasEnded(const NoxWeak<NoxCommand>& command) {
    return !command || command->IsDoomed() || command->GetCommandState() == NoxCommandState::Ended;
}

} // namespace

NoxCommandHeader::NoxCommandHeader(NoxString id, NoxString commandClass, NoxString argument, NoxString lateType)
    : _id(std::move(id)), _commandClass(std::move(commandClass)), _ownArgument(std::move(argument)),
      _lateType(std::move(lateType)), _argument(_ownArgument.IsEmpty() ? nullptr : &_ownArgument) {
    if (!_lateType.IsEmpty()) {
        SetLateType(_lateType);
    }
    // The list takes over the reference from birth, so a header made with `new` needs no other
    // owner.
    HeaderList::Get().Enter(*this);
}

NoxCommandHeader::NoxCommandHeader(const NoxCommandHeader& other)
    : NoxCommandHeader(other._id, other._commandClass, other._ownArgument, other._lateType) {
    // The delegated constructor has entered the copy in the list and pointed _argument at the
    // copy's own string. Only a foreign argument may be taken over; a pointer into `other` would
    // dangle once that header dies.
    if (other._argument.GetPointer() != &other._ownArgument) {
        _argument = other._argument;
    }
    _title = other._title;
    _alias = other._alias;
    _userAlias = other._userAlias;
    _editor = other._editor;
    _workshop = other._workshop;
    _visible = other._visible;
    _available = other._available;
}

NoxCommandHeader::~NoxCommandHeader() = default;

int NoxCommandHeader::GetHeaderCount(NoxHeaderGroup group) {
    return static_cast<int>(HeaderList::Get().List(group).size());
}

NoxCommandHeader* NoxCommandHeader::GetHeaderFromList(int position) {
    const std::vector<NoxCommandHeader*> headers = HeaderList::Get().List(NoxHeaderGroup::All);
    // Positions count from 1: with three headers, 3 gives headers[2], while 0 and 4 give null. The
    // order follows List, so a position may mean another header once the editor or workshop
    // changes.
    return position >= 1 && position <= std::ssize(headers) ? headers[position - 1] : nullptr;
}

NoxCommandHeader* NoxCommandHeader::GetHeaderFromList(std::string_view id) {
    return GetHeaderFromNoCurrentList(id, NoxFrmEditor::GetCurrentEditor());
}

NoxCommandHeader* NoxCommandHeader::GetHeaderFromNoCurrentList(std::string_view id, const NoxFrmEditor* editor) {
    return HeaderList::Get().Find(id, editor);
}

NoxCreationArgument NoxCommandHeader::GetCurrentArgument() {
    return currentArgument;
}

NoxCommandHeader* NoxCommandHeader::Clone() const {
    return new NoxCommandHeader(*this);
}

void NoxCommandHeader::SetEditor(const NoxFrmEditor* editor) {
    _editor = editor;
}

NoxUnicodeString NoxCommandHeader::GetTitle() const {
    // A title that was set wins even when empty; an empty catalog result falls back to the id.
    const NoxUnicodeString title = _title ? *_title : GetResourceValue("Title");
    return _title || !title.IsEmpty() ? title : NoxUnicodeString(_id);
}

NoxUnicodeString NoxCommandHeader::GetResourceValue(std::string_view key) const {
    // The search ends without a hit only at an empty catalog name, so an override of
    // GetResourceFile must reach one at some level. A header "Open" asks catalog
    // "NoxCommandHeader" for "NoxCommandHeader.Open.Title", first as a message and then as a
    // resource.
    for (int level = 0;; ++level) {
        const NoxString catalog = GetResourceFile(level);
        if (catalog.IsEmpty()) {
            return {};
        }
        const NoxString fullKey = catalog + "." + _id + "." + key;
        if (NoxUnicodeString message = NoxMsgCatalog::BuildMessage(catalog, fullKey); !message.IsEmpty()) {
            return message;
        }
        if (std::optional resource = NoxRscCatalog::BuildResource(catalog, fullKey)) {
            return *std::move(resource);
        }
    }
}

NoxString NoxCommandHeader::GetResourceFile(int level) const {
    // The decrement runs only if there is a late type. With one, level 0 is the late type, 1 the
    // class name and 2 empty; without one, 0 is the class name and 1 empty.
    if (!_lateType.IsEmpty() && level-- == 0) {
        return _lateType;
    }
    return level == 0 ? NoxCommandHeader::ClassName() : "";
}

NoxString NoxCommandHeader::GetFW() const {
    return NOX_FRAMEWORK;
}

void NoxCommandHeader::StartCommand() {
    StartCommandWith(_argument);
}

void NoxCommandHeader::StartCommandWith(NoxCreationArgument argument) {
    // Holds the header through the call, since the code run below may release it from the list.
    const NoxHandle self(this);
    const NoxInteraction interaction;
    if (NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication()) {
        const NoxString* const text = argument.As<NoxString>();
        application->NoteLastCommand(_id, text ? *text : NoxString());
    }
    // Restores the outer argument when a command being created starts another one.
    const NoxScopeGuard restore([former = std::exchange(currentArgument, argument)] { currentArgument = former; });
    if (NoxCommand* const command = CreateCommand(argument)) {
        std::erase_if(_commands, HasEnded);
        _commands.emplace_back(command);
    }
}

void NoxCommandHeader::StopCommand() {
    if (NoxCommand* const command = FindCommand()) {
        const NoxInteraction interaction;
        command->RequestCancel();
    }
}

NoxCmdState NoxCommandHeader::GetCmdState() const {
    const NoxCommand* const command = FindCommand();
    if (!command) {
        return NoxCmdState::None;
    }
    return command->GetCommandState() == NoxCommandState::Suspended ? NoxCmdState::Suspended : NoxCmdState::Active;
}

NoxCommand* NoxCommandHeader::CreateCommand(NoxCreationArgument argument) {
    return NoxCreateCommand(_commandClass, argument);
}

NoxCommand* NoxCommandHeader::FindCommand() const {

    // Newest first, so the latest start is the one stopped or reported. A header without an editor
    // passes over commands that belong to an editor other than the current one.
    for (auto command = _commands.rbegin(); command != _commands.rend(); ++command) {
        if (HasEnded(*command)) {
            continue;
        }
        const NoxFrmEditor* const editor = NoxCommandSelector::GetCommandSelectorInstance(command->get())->GetEditor();
        if (_editor || !editor || editor == NoxFrmEditor::GetCurrentEditor()) {
            return command->get();
        }
    }
    return nullptr;
}
