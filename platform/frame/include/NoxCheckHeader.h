#pragma once

#include "NoxCommandHeader.h"
#include "NoxString.h"

#include <utility>

/// A header with a check mark, which starts unchecked.
class NOX_API NoxCheckHeader : public NoxCommandHeader {
    NOX_CLASS(NoxCheckHeader, NoxCommandHeader);
    using NoxCommandHeader::NoxCommandHeader;

    NoxCommandHeader* Clone() const override;
    NoxString GetResourceFile(int level) const override;

    bool IsChecked() const { return _checked; }

    /// Changes the mark. With `notify` it goes on as if the user had switched it: SetChecked or SetUnChecked runs, and
    /// the command starts, with an argument only when switched on (the text "On" for a header that has none).
    void SetCheck(bool checked, bool notify);

    /// The user's switch: turns the mark over, and notifies.
    void StartCommand() override { SetCheck(!_checked, true); }

    /// What a subclass does about a switch. The mark has changed already.
    virtual void SetChecked() {}
    virtual void SetUnChecked() {}

private:
    bool _checked = false;
};

/// Reaches a check header by its identifier, and does nothing while there is none.
class NOX_API NoxAfrCheckHeaderAccessor {
public:
    explicit NoxAfrCheckHeaderAccessor(NoxString id) : _id(std::move(id)) {}

    bool IsChecked() const;
    void SetCheck(bool checked, bool notify) const;

private:
    NoxString _id;
};
