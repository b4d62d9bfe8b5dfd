#pragma once

#include "NoxDialog.h"
#include "NoxWeak.h"

/// The argument of the command "NoxApfSpecificationsLevelOnNodeCmd".
class NOX_API NoxApfSpecificationsLevelOnNodeArg : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxApfSpecificationsLevelOnNodeArg, NoxBaseUnknown);

    static constexpr unsigned kAllLevels = 0;
    static constexpr unsigned kAskLevel = 0xFFFFFFFF;

    /// The level counts the node itself: 2 shows its children, and 1 collapses it unless it is a root.
    /// The owner is a sub-tree dialog for its tree; any other stands for the tree of the current window.
    NoxApfSpecificationsLevelOnNodeArg(unsigned level, NoxDialog* owner) : _level(level), _owner(owner) {}

    unsigned GetLevel() const { return _level; }
    NoxDialog* GetOwner() const { return _owner.get(); }

private:
    unsigned _level;
    NoxWeak<NoxDialog> _owner;
};
