/*
 * Keeps command headers in the order of their entry and answers lookups according to what is
 * current. A header enters itself on construction and is stamped with the workshop being built at
 * that moment. IsCurrent then compares its editor and workshop with the present ones, which
 * decides the order in List and the choice in Find.
 */
#include "HeaderList.h"

#include "NoxApplicationFrame.h"
#include "NoxFrmEditor.h"
#include "NoxImmortal.h"
#include "NoxScopeGuard.h"

#include <algorithm>

namespace nox {

HeaderList& HeaderList::Get() {
    return NoxImmortal<HeaderList>();
}

void HeaderList::Enter(NoxCommandHeader& header) {
    header._workshop = _workshopBeingBuilt;
    _headers.push_back(NoxAdopt(&header));
}

void HeaderList::MakeForWorkshop(const NoxString& workshop, const std::function<void()>& make) {
    // The guard puts the former name back even if `make` throws, and lets calls nest: the outer
    // workshop is in force again once the inner call returns.
    const NoxScopeGuard restore(
        [this, former = std::exchange(_workshopBeingBuilt, workshop)] { _workshopBeingBuilt = former; });
    make();
}

std::vector<NoxCommandHeader*> HeaderList::List(NoxHeaderGroup group) const {
    std::vector<NoxCommandHeader*> current;
    std::vector<NoxCommandHeader*> others;
    for (const NoxHandle<NoxCommandHeader>& header : _headers) {
        (IsCurrent(*header) ? current : others).push_back(header.get());
    }
    if (group == NoxHeaderGroup::All) {
        current.insert(current.end(), others.begin(), others.end());
    }
    return current;
}

NoxCommandHeader* HeaderList::Find(std::string_view id, const NoxFrmEditor* editor) const {
    NoxCommandHeader* common = nullptr;
    for (const NoxHandle<NoxCommandHeader>& header : _headers) {
        if (header->_id != id) {
            continue;
        }
        // The editor's own header wins at once, even over a common one met earlier.
        if (editor && header->_editor == editor) {
            return header.get();
        }
        // The first common header is kept, and a later one replaces it only if it is current and
        // the kept one is not.
        if (!header->_editor && (!common || (!IsCurrent(*common) && IsCurrent(*header)))) {
            common = header.get();
        }
    }
    return common;
}

// In both, the list is whole again before any header's destructor can look at it.

void HeaderList::ReleaseThoseOf(const NoxFrmEditor& editor) {
    const std::vector<NoxHandle<NoxCommandHeader>> former = _headers;
    std::erase_if(_headers, [&](const NoxHandle<NoxCommandHeader>& header) { return header->_editor == &editor; });
}

void HeaderList::ReleaseAll() {
    std::exchange(_headers, {}).clear();
}

bool HeaderList::IsCurrent(const NoxCommandHeader& header) {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return (!header._editor || header._editor == NoxFrmEditor::GetCurrentEditor()) &&
           (header._workshop.IsEmpty() || (frame && header._workshop == frame->GetCurrentWorkshop()));
}

} // namespace nox
