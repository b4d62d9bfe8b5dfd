/*
 * Adds an on/off state to a command header. SetCheck stores the state and, if asked to notify,
 * calls the matching hook and starts the command; the accessor does the same by id, looking the
 * header up on each call.
 */
#include "NoxCheckHeader.h"

#include "NoxInteraction.h"

namespace {

NoxCheckHeader* FindCheckHeader(std::string_view id) {
    return NoxCast<NoxCheckHeader>(NoxCommandHeader::GetHeaderFromList(id));
}

} // namespace

NoxCommandHeader* NoxCheckHeader::Clone() const {
    return new NoxCheckHeader(*this);
}

NoxString NoxCheckHeader::GetResourceFile(int level) const {
    // Own class first, then the base's levels shifted by one: level 1 here is level 0 there.
    return level == 0 ? NoxCheckHeader::ClassName() : NoxCommandHeader::GetResourceFile(level - 1);
}

void NoxCheckHeader::SetCheck(bool checked, bool notify) {
    _checked = checked;
    if (!notify) {
        return;
    }
    const NoxHandle self(this);
    const NoxInteraction interaction;
    if (checked) {
        SetChecked();
        const NoxString on = "On";
        // `on` lives only until this block ends. It stands in when the header has no argument of
        // its own.
        StartCommandWith(GetPtrArgument().GetPointer() ? GetPtrArgument() : &on);
    } else {
        SetUnChecked();
        StartCommandWith(nullptr);
    }
}

bool NoxAfrCheckHeaderAccessor::IsChecked() const {
    const NoxCheckHeader* const header = FindCheckHeader(_id);
    return header && header->IsChecked();
}

void NoxAfrCheckHeaderAccessor::SetCheck(bool checked, bool notify) const {
    if (NoxCheckHeader* const header = FindCheckHeader(_id)) {
        header->SetCheck(checked, notify);
    }
}
