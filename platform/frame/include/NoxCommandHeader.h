#pragma once

#include "NoxBaseUnknown.h"
#include "NoxCommandFactory.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class NoxCommand;
class NoxFrmEditor;

namespace nox {
class HeaderList;
}

/// A limit on the list of headers.
enum class NoxHeaderGroup {
    Current = 0, ///< Those that belong to no other editor and no other workshop than the current ones.
    All = 1,
};

enum class NoxCmdState { None = 0, Active = 1, Suspended = 2 };

/// What the user can start: the name, the texts and the availability of a command, and the way to create it. Menus,
/// toolbars and the power input all go through it.
///
/// Make a header with `new`. It enters the one list of headers, which takes the reference that it is born with and
/// releases it with the frame, or with the editor that the header belongs to.
class NOX_API NoxCommandHeader : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxCommandHeader, NoxBaseUnknown);

    /// `commandClass` is created by name, with a pointer to `argument` unless that is empty. The header answers the
    /// extensions of `lateType`, which also names its first catalog.
    explicit NoxCommandHeader(NoxString id, NoxString commandClass = {}, NoxString argument = {},
                              NoxString lateType = {});
    NoxCommandHeader& operator=(const NoxCommandHeader&) = delete;
    ~NoxCommandHeader() override;

    /// The current headers come first in the list, so either count is a limit on the same positions.
    static int GetHeaderCount(NoxHeaderGroup group);
    /// From 1; null out of range.
    static NoxCommandHeader* GetHeaderFromList(int position);

    /// By identifier: among the current editor's own headers, then among those of no editor. Null when there is none.
    static NoxCommandHeader* GetHeaderFromList(std::string_view id);
    /// The same for any editor, or for none.
    static NoxCommandHeader* GetHeaderFromNoCurrentList(std::string_view id, const NoxFrmEditor* editor);

    /// The argument of the header whose command is being created; null at any other time.
    static NoxCreationArgument GetCurrentArgument();

    /// A new header like this one, listed like any other, without a running command.
    virtual NoxCommandHeader* Clone() const;

    const NoxString& GetID() const { return _id; }

    /// Makes the header one editor's own, to be found only through that editor.
    void SetEditor(const NoxFrmEditor* editor);

    /// Unless it was set, the resource "Title", and failing that the identifier.
    NoxUnicodeString GetTitle() const;
    void SetTitle(NoxUnicodeString title) { _title = std::move(title); }

    /// Further names for the power input: one that is the same in every language, and one that the user chose.
    const NoxString& GetAlias() const { return _alias; }
    void SetAlias(NoxString alias) { _alias = std::move(alias); }
    const NoxUnicodeString& GetUserAlias() const { return _userAlias; }
    void SetUserAlias(NoxUnicodeString alias) { _userAlias = std::move(alias); }

    NoxString GetIconName() const { return GetResourceValue("Icon"); }
    NoxUnicodeString GetHelp() const { return GetResourceValue("Help"); }
    NoxUnicodeString GetAccelerator() const { return GetResourceValue("Accelerator"); }

    /// The message or resource "CATALOG.ID.KEY" of the first catalog that has it; empty when none does.
    NoxUnicodeString GetResourceValue(std::string_view key) const;

    /// The header's catalogs, the most derived class's at level 0; empty past the last.
    virtual NoxString GetResourceFile(int level) const;
    /// The framework that ships those catalogs.
    virtual NoxString GetFW() const;
    /// The catalog that stands for `name` for this header: that very one by default.
    virtual NoxString GetSpecialResourcesFile(const NoxString& name) const { return name; }

    /// A hidden header has no entry in any menu.
    bool IsVisible() const { return _visible; }
    void SetVisibility(bool visible) { _visible = visible; }

    /// Availability stops the user, not StartCommand.
    bool IsAvailable() const { return _available; }
    void BecomeAvailable() { _available = true; }
    void BecomeUnavailable() { _available = false; }

    /// The argument is borrowed, and only needs to live while a command is created with it.
    NoxCreationArgument GetPtrArgument() const { return _argument; }
    void SetArgument(NoxCreationArgument argument) { _argument = argument; }

    /// Creates the command before it returns. A stacked one is activated when the interaction settles.
    virtual void StartCommand();

    /// Both cancel the header's command, unstacked or not, when the interaction settles. Harmless without one.
    void StopCommand();
    void QueryStopCommand() { StopCommand(); }

    NoxCmdState GetCmdState() const;

protected:
    NoxCommandHeader(const NoxCommandHeader& other);

    /// By default, creates the header's class by name. May give null.
    virtual NoxCommand* CreateCommand(NoxCreationArgument argument);

    /// The latest command started here that has not ended, other editors' aside; else null.
    virtual NoxCommand* FindCommand() const;

    void StartCommandWith(NoxCreationArgument argument);

private:
    friend class nox::HeaderList;

    NoxString _id;
    NoxString _commandClass;
    NoxString _ownArgument;
    NoxString _lateType;
    NoxCreationArgument _argument;
    std::optional<NoxUnicodeString> _title;
    NoxString _alias;
    NoxUnicodeString _userAlias;
    const NoxFrmEditor* _editor = nullptr;
    NoxString _workshop;
    std::vector<NoxWeak<NoxCommand>> _commands;
    bool _visible = true;
    bool _available = true;
};
