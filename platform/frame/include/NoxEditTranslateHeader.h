#pragma once

#include "NoxCommandHeader.h"
#include "NoxList.h"
#include "NoxWeak.h"

class NoxCommand;

/// The entry of the contextual menu that opens a panel to move a selected object by numbers. Each editor has one,
/// which its Select command keeps informed and makes available.
///
/// The panel is a workbench's: the class "NoxEditTranslateCmd", created with a pointer to this header.
class NOX_API NoxEditTranslateHeader : public NoxCommandHeader {
    NOX_CLASS(NoxEditTranslateHeader, NoxCommandHeader);

    static constexpr const char* kId = "EditTranslation";

    NoxEditTranslateHeader();

    NoxCommandHeader* Clone() const override;

    /// The manipulator agents of the selection. The list is that of the Select command, and null without one.
    const NoxListPtrNoxBaseUnknown* GetAgentList() const { return _select ? _agents : nullptr; }
    void SetAgentList(const NoxListPtrNoxBaseUnknown* agents) { _agents = agents; }

    /// The position in that list, from 1, of the agent that the panel drives; 0 for none.
    int GetSelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index) { _selectedIndex = index; }

    /// The command that owns the agents, not the one that the header starts. Null once it is gone.
    NoxCommand* GetSelectCommand() const;
    void SetSelectCommand(NoxCommand* command);

protected:
    NoxCommand* CreateCommand(NoxCreationArgument argument) override;

private:
    const NoxListPtrNoxBaseUnknown* _agents = nullptr;
    int _selectedIndex = 0;
    NoxWeak<NoxCommand> _select;
};
