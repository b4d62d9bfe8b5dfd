#pragma once

#include "NoxBaseUnknown.h"
#include "NoxCommandHeader.h"
#include "NoxString.h"

class NoxCommand;
class NoxFrmEditor;

NOX_DECLARE_INTERFACE(NoxICmdSelect);

/// Bound to "NoxSelectArrowHeader" by the library that has the Select command.
class NOX_API NoxICmdSelect : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxICmdSelect, NoxBaseUnknown);

    /// Makes a Select command for an editor. The argument may be null.
    virtual HRESULT CreateSelect(NoxFrmEditor* editor, const NoxString* argument) = 0;

    /// Hands out the command made last; E_FAIL when there is none.
    virtual HRESULT GetSelect(NoxHandle<NoxCommand>& command) = 0;
};

/// Starts the Select command of the current editor, through NoxICmdSelect.
///
/// The frame's own one, "Select", also makes each editor's default command; without a library that answers the
/// interface there is none. Its state is that of the editor's Select, whoever made it.
class NOX_API NoxSelectArrowHeader : public NoxCommandHeader {
    NOX_CLASS(NoxSelectArrowHeader, NoxCommandHeader);

    /// The identifier of the frame's header, and the name of the command.
    static constexpr const char* kSelect = "Select";

    explicit NoxSelectArrowHeader(NoxString id, NoxString argument = {});

    NoxCommandHeader* Clone() const override;

    /// Makes the command without noting it as the one to repeat.
    void StartDefaultCommand() { CreateCommand(GetPtrArgument()); }

protected:
    NoxCommand* CreateCommand(NoxCreationArgument argument) override;
    NoxCommand* FindCommand() const override;
};
