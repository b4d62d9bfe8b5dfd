#include "NoxPathElementAgent.h"

#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxGestureNotifications.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

bool IsDragOver(const NoxNotification& notification) {
    return NoxCast<NoxBeginPreDrop>(&notification) || NoxCast<NoxPreDrop>(&notification) ||
           NoxCast<NoxEndPreDrop>(&notification);
}

/// A sender gives one path, a set of them, or nothing.
std::vector<NoxHandle<NoxPathElement>> AskForPaths(NoxCommand& sender, NoxNotification& notification) {
    const NoxBaseUnknown_var given = sender.SendObject(NoxPathElement::ClassName(), &notification);
    if (NoxPathElement* const path = NoxCast<NoxPathElement>(given.get())) {
        return {path};
    }
    if (const NoxSO* const set = NoxCast<NoxSO>(given.get())) {
        return set->GetPaths();
    }
    return {};
}

/// Drops each path equal to one before it, in one pass over a table of the places of those kept, found by their hash:
/// what a set that refused duplicates would keep, without hashing the paths into a set that follows them.
void KeepFirstOfEqual(std::vector<NoxHandle<NoxPathElement>>& paths) {
    struct Entry {
        std::uint32_t hash = 0;
        std::uint32_t place = 0; ///< From 1; 0 for a free entry.
    };
    constexpr std::size_t kRoomPerPath = 2;
    if (paths.size() < 2) {
        return;
    }
    std::vector<Entry> table(std::bit_ceil(kRoomPerPath * paths.size()));
    const std::size_t mask = table.size() - 1;
    std::size_t kept = 0;
    for (std::size_t next = 0; next < paths.size(); ++next) {
        const NoxPathElement& path = *paths[next];
        const std::size_t hash = path.Hash();
        const auto tag = static_cast<std::uint32_t>(hash);
        std::size_t slot = hash & mask;
        bool repeated = false;
        for (; table[slot].place != 0 && !repeated; slot = (slot + 1) & mask) {
            repeated = table[slot].hash == tag && *paths[table[slot].place - 1] == path;
        }
        if (repeated) {
            continue;
        }
        table[slot] = {tag, static_cast<std::uint32_t>(kept + 1)};
        if (kept != next) {
            paths[kept] = std::move(paths[next]);
        }
        ++kept;
    }
    paths.resize(kept);
}

} // namespace

NoxPathElementAgent::NoxPathElementAgent(NoxString name, const NoxString& elementType, NoxBehaviorBits behavior)
    : NoxAcquisitionAgent(std::move(name), behavior) {
    AddElementType(elementType);
}

void NoxPathElementAgent::SetElementType(const NoxString& type) {
    _elementTypes.clear();
    AddElementType(type);
}

void NoxPathElementAgent::AddElementType(const NoxString& type) {
    if (!type.IsEmpty()) {
        _elementTypes.push_back(type);
    }
}

NoxHandle<NoxPathElement> NoxPathElementAgent::PrecheckPath(NoxPathElement* path) {
    return path;
}

NoxHandle<NoxPathElement> NoxPathElementAgent::CheckPath(NoxPathElement* path, NoxAcquisitionMode) {
    return path;
}

void NoxPathElementAgent::InitializeAcquisition() {
    _value = {};
    NoxAcquisitionAgent::InitializeAcquisition();
}

bool NoxPathElementAgent::AnalyseNotification(NoxCommand* sender, NoxNotification* notification) {
    if (!sender || !notification) {
        return false;
    }
    const bool dragOver = HasBehavior(NoxBehavior::kOnDrop) && IsDragOver(*notification);
    if (!dragOver && !IsValuedBy(*notification)) {
        return NoxAcquisitionAgent::AnalyseNotification(sender, notification);
    }
    if (!Acquire(AskForPaths(*sender, *notification),
                 dragOver ? NoxAcquisitionMode::DragOver : NoxAcquisitionMode::Pick)) {
        return false;
    }
    const auto mouse = sender->SendObject<NoxMouseEvent>(notification);
    _value.modifiers = mouse ? mouse->GetModifiers() : 0;
    if (const NoxContext* const context = NoxCast<NoxContext>(notification)) {
        SetContextualMenu(context->GetContextualMenu());
    }
    dragOver ? SetModified(notification) : Accept(notification);
    return true;
}

void NoxPathElementAgent::TakeCurrentSelection() {
    const NoxFrmEditor* const editor = GetEditor();
    if (editor && Acquire(editor->GetCSO()->GetPaths(), NoxAcquisitionMode::CurrentSelection)) {
        Accept();
    }
}

std::any NoxPathElementAgent::SaveValue() const {
    return SavedValue{_value, _value.paths->GetSize()};
}

/// The set is copied, since it was handed out before and re-arming has started another since.
void NoxPathElementAgent::RestoreValue(const std::any& value) {
    if (const SavedValue* const saved = std::any_cast<SavedValue>(&value)) {
        _value = saved->value;
        _value.paths = NoxNew<NoxSO>();
        // Its own part, unless someone has emptied the set that was handed out.
        const int size = std::min(saved->size, saved->value.paths->GetSize());
        for (int index = 0; index < size; ++index) {
            _value.paths->AddElement((*saved->value.paths)[index]);
        }
    }
}

bool NoxPathElementAgent::IsValuedBy(const NoxNotification& notification) const {
    using namespace NoxBehavior;
    return (NoxCast<NoxActivate>(&notification) && !HasBehavior(kOnDoubleClick | kOnRightClick | kOnDrop)) ||
           (NoxCast<NoxMultiSel>(&notification) && HasBehavior(kMultiSelection)) ||
           (NoxCast<NoxEdit>(&notification) && HasBehavior(kOnDoubleClick)) ||
           (NoxCast<NoxContext>(&notification) && HasBehavior(kOnRightClick)) ||
           (NoxCast<NoxDrop>(&notification) && HasBehavior(kOnDrop));
}

/// Answers false, and keeps the former value, when every path is refused.
bool NoxPathElementAgent::Acquire(const Paths& offered, NoxAcquisitionMode mode) {
    const bool takesSeveral = HasBehavior(NoxBehavior::kMultiSelection);
    Paths accepted;
    for (auto path = offered.begin(); path != offered.end() && (takesSeveral || accepted.empty()); ++path) {
        if (NoxHandle<NoxPathElement> filtered = Filter(**path, mode)) {
            accepted.push_back(std::move(filtered));
        }
    }
    if (accepted.empty()) {
        return false;
    }
    if (!takesSeveral) {
        _value.paths = NoxNew<NoxSO>();
    }
    _value.path = accepted.front();
    const bool startsAfresh = _value.paths->IsEmpty();
    if (_dropsDuplicates && startsAfresh) {
        KeepFirstOfEqual(accepted);
    }
    for (const NoxHandle<NoxPathElement>& path : accepted) {
        if (!_dropsDuplicates || startsAfresh || !_value.paths->IsMember(path.get())) {
            _value.paths->AddElement(path.get());
        }
    }
    return true;
}

NoxHandle<NoxPathElement> NoxPathElementAgent::Filter(NoxPathElement& path, NoxAcquisitionMode mode) {
    const NoxHandle<NoxPathElement> prechecked = PrecheckPath(&path);
    const NoxHandle<NoxPathElement> cut = prechecked ? CutToTypes(*prechecked) : nullptr;
    return cut ? CheckPath(cut.get(), mode) : nullptr;
}

NoxHandle<NoxPathElement> NoxPathElementAgent::CutToTypes(NoxPathElement& path) const {
    for (const NoxString& type : _preferredTypes) {
        const NoxHandle<NoxPathElement> preferred = path.GetSubPath(type.View());
        if (NoxHandle<NoxPathElement> cut = preferred ? CutToElementTypes(*preferred) : nullptr) {
            return cut;
        }
    }
    return CutToElementTypes(path);
}

NoxHandle<NoxPathElement> NoxPathElementAgent::CutToElementTypes(NoxPathElement& path) const {
    if (_elementTypes.empty()) {
        return &path;
    }
    NoxHandle<NoxPathElement> longest;
    for (const NoxString& type : _elementTypes) {
        NoxHandle<NoxPathElement> cut = path.GetSubPath(type.View());
        if (cut && (!longest || cut->GetSize() > longest->GetSize())) {
            longest = std::move(cut);
        }
    }
    return longest;
}
