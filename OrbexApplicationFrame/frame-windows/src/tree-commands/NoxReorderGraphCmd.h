#pragma once

#include "NoxList.h"
#include "NoxReorderInterfaces.h"
#include "NoxStateCommand.h"

#include <initializer_list>
#include <vector>

class NoxPathElementAgent;
class NoxReorderGraphDlg;

/// Lets the user pick an object, and then reorder its children or its siblings in a dialog. Each change is made at
/// once; OK keeps them all as one undo step, and Cancel takes them back.
class NoxReorderGraphCmd final : public NoxStateCommand {
    NOX_CLASS(NoxReorderGraphCmd, NoxStateCommand);

    enum class Mode { Element = 0, Children = 1 };

    /// Null stands for the usual interfaces.
    NoxReorderGraphCmd(Mode mode, const NoxReorderInterfaces* interfaces);
    ~NoxReorderGraphCmd() override;

    template <Mode kMode>
    static NoxReorderGraphCmd* Create(const NoxReorderInterfaces* interfaces) {
        return new NoxReorderGraphCmd(kMode, interfaces);
    }

    void BuildGraph() override;
    NoxString GetResourceFilename(int level) const override;

private:
    NoxDialogAgent* AddDialogAgent(NoxDialogState& state, const char* name, NoxBehaviorBits behavior,
                                   std::initializer_list<NoxNotificationClass> triggers);
    void Loop(NoxDialogState& state, NoxDialogAgent* agent, std::function<void()> reaction);

    bool TakePick();
    void OpenDialog(const NoxBaseUnknown* picked);
    NoxINavigateObject* FindNavigation(NoxBaseUnknown* object) const;
    void ReadNames();

    void MoveSelectedChild(int offset);
    void Sort(std::initializer_list<const char*> sortNames);
    void ShowRefusal(const NoxUnicodeString& reason) const;

    Mode _mode;
    NoxReorderInterfaces _interfaces;
    NoxINavigateObjectMove_var _father;
    NoxListValNoxBaseUnknown_var _children;
    NoxListValNoxUnicodeString _names;
    NoxPathElementAgent* _selectionAgent = nullptr;
    std::vector<NoxDialogAgent*> _agents;
    NoxWeak<NoxReorderGraphDlg> _dialog;
};
