#include "NoxPathElementAgent.h"

#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxGestureNotifications.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <span>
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

/// Which paths, of which `hashes` are the hashes, are equal to one before them. The paths are first dealt, in their
/// order, into parts by the top bits of their hash, and each part is looked through with a table of its own: every
/// lookup then stays within a few kilobytes, where one table of all the paths would miss the cache at each.
std::vector<bool> FindRepeats(const std::vector<NoxHandle<NoxPathElement>>& paths,
                              const std::vector<std::size_t>& hashes) {
    struct Dealt {
        std::uint32_t tag;   ///< The low bits of the hash.
        std::uint32_t place; ///< In `paths`.
    };
    constexpr std::size_t kPathsPerPart = 2048;
    constexpr std::size_t kRoomPerPath = 2;
    constexpr int kHashBits = std::numeric_limits<std::size_t>::digits;
    const std::size_t count = paths.size();
    const int partBits = std::bit_width(count / kPathsPerPart);
    const auto partOf = [partBits](std::size_t hash) { return partBits == 0 ? 0 : hash >> (kHashBits - partBits); };

    std::vector<std::uint32_t> starts((std::size_t{1} << partBits) + 1);
    for (const std::size_t hash : hashes) {
        ++starts[partOf(hash) + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<Dealt> dealt(count);
    std::vector<std::uint32_t> ends(starts.begin(), starts.end() - 1);
    for (std::size_t place = 0; place < count; ++place) {
        dealt[ends[partOf(hashes[place])]++] = {static_cast<std::uint32_t>(hashes[place]),
                                                static_cast<std::uint32_t>(place)};
    }

    std::vector<bool> repeats(count);
    std::vector<std::uint32_t> table; // Places in the part, from 1; 0 for a free entry.
    for (std::size_t part = 0; part + 1 < starts.size(); ++part) {
        const std::span<const Dealt> members(dealt.data() + starts[part], starts[part + 1] - starts[part]);
        table.assign(std::bit_ceil(kRoomPerPath * members.size() + 1), 0);
        const std::size_t mask = table.size() - 1;
        for (std::size_t member = 0; member < members.size(); ++member) {
            const Dealt& path = members[member];
            std::size_t slot = path.tag & mask;
            bool repeated = false;
            for (; table[slot] != 0 && !repeated; slot = (slot + 1) & mask) {
                const Dealt& kept = members[table[slot] - 1];
                repeated = kept.tag == path.tag && *paths[kept.place] == *paths[path.place];
            }
            if (repeated) {
                repeats[path.place] = true;
            } else {
                table[slot] = static_cast<std::uint32_t>(member + 1);
            }
        }
    }
    return repeats;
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

/// Answers false, and keeps the former value, when every path is refused. The paths of a search are many, and each
/// pass over them all misses the cache at each: what the agent holds of one is let go as soon as it has done with it,
/// while the path is at hand, rather than in a pass of its own.
bool NoxPathElementAgent::Acquire(Paths offered, NoxAcquisitionMode mode) {
    const bool takesSeveral = HasBehavior(NoxBehavior::kMultiSelection);
    // Paths taken afresh are looked through for duplicates at once; paths added to others, one at a time.
    const auto seeksRepeats = [&] { return _dropsDuplicates && (!takesSeveral || _value.paths->IsEmpty()); };
    const bool hashing = seeksRepeats();
    Paths accepted;
    std::vector<std::size_t> hashed;
    for (std::size_t index = 0; index < offered.size() && (takesSeveral || accepted.empty()); ++index) {
        const NoxHandle<NoxPathElement> path = std::move(offered[index]);
        if (NoxHandle<NoxPathElement> filtered = Filter(*path, mode)) {
            if (hashing) {
                hashed.push_back(filtered->Hash());
            }
            accepted.push_back(std::move(filtered));
        }
    }
    if (accepted.empty()) {
        return false;
    }
    const bool afresh = seeksRepeats();
    if (!takesSeveral) {
        _value.paths = NoxNew<NoxSO>();
    }
    _value.path = accepted.front();
    if (afresh && hashed.size() != accepted.size()) {
        hashed.clear();
        std::ranges::transform(accepted, std::back_inserter(hashed), [](const auto& path) { return path->Hash(); });
    }
    const std::vector<bool> repeats =
        afresh && accepted.size() > 1 ? FindRepeats(accepted, hashed) : std::vector<bool>();
    for (std::size_t index = 0; index < accepted.size(); ++index) {
        const NoxHandle<NoxPathElement> path = std::move(accepted[index]);
        const bool repeated =
            afresh ? !repeats.empty() && repeats[index] : _dropsDuplicates && _value.paths->IsMember(path.get());
        if (!repeated) {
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
