#include "NoxDlgContainers.h"

#include "Positions.h"

#include <algorithm>
#include <iterator>

namespace {

NoxDlgTabPage* PageAt(const std::vector<NoxDlgTabPage*>& pages, int position) {
    return position >= 0 && position < std::ssize(pages) ? pages[position] : nullptr;
}

NoxDlgTabPage* PageForValue(const std::vector<NoxDlgTabPage*>& pages, const NoxUnicodeString& value) {
    for (NoxDlgTabPage* page : pages) {
        if (page->GetName() == value || page->GetTitle() == value) {
            return page;
        }
    }
    return PageAt(pages, nox::ParsePosition(value).value_or(NoxDialog::kNoSelection));
}

} // namespace

NoxDlgToolsOptionsFrame::NoxDlgToolsOptionsFrame(NoxDialog* parent, const NoxString& name,
                                                 const NoxUnicodeString& title, NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style), _options(new NoxDlgFrame(this, "OptionsFrame")) {
    if (title.GetLengthInChar() > 0) {
        SetTitle(title);
    }
}

bool NoxDlgTabPage::IsSelected() const {
    const auto* tabs = NoxCast<NoxDlgTabContainer>(GetParent());
    return tabs && tabs->GetSelectedPage() == this;
}

NoxGestureResult NoxDlgTabPage::OnPress() {
    auto* tabs = NoxCast<NoxDlgTabContainer>(GetParent());
    if (!tabs) {
        return Refuse("is in no tab container");
    }
    tabs->SelectPage(this, true);
    return NoxGestureResult::Done();
}

std::vector<NoxDlgTabPage*> NoxDlgTabContainer::GetPages() const {
    std::vector<NoxDlgTabPage*> pages;
    for (NoxDialog* child : GetChildren()) {
        if (auto* page = NoxCast<NoxDlgTabPage>(child)) {
            pages.push_back(page);
        }
    }
    return pages;
}

NoxDlgTabPage* NoxDlgTabContainer::GetSelectedPage() const {
    return PageAt(GetPages(), GetSelectedPosition());
}

int NoxDlgTabContainer::GetSelectedPosition() const {
    const std::vector<NoxDlgTabPage*> pages = GetPages();
    if (pages.empty()) {
        return kNoSelection;
    }
    const auto selected = std::find(pages.begin(), pages.end(), _selected.get());
    return selected == pages.end() ? 0 : static_cast<int>(selected - pages.begin());
}

void NoxDlgTabContainer::SelectPage(NoxDlgTabPage* page, bool notify) {
    if (!page || page->GetParent() != this || page->IsDoomed()) {
        return;
    }
    _selected = page;
    if (notify) {
        Notify(GetSelectNotification());
    }
}

void NoxDlgTabContainer::SelectPosition(int position, bool notify) {
    SelectPage(PageAt(GetPages(), position), notify);
}

std::optional<NoxUnicodeString> NoxDlgTabContainer::GetValueText() const {
    const NoxDlgTabPage* page = GetSelectedPage();
    return page ? page->GetTitle() : NoxUnicodeString();
}

NoxGestureResult NoxDlgTabContainer::OnEnter(const NoxUnicodeString& value) {
    NoxDlgTabPage* page = PageForValue(GetPages(), value);
    return page ? page->Press() : Refuse("has no page \"" + value + "\"");
}
