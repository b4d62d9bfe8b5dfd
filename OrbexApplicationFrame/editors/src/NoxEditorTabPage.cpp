#include "NoxEditorTabPage.h"

#include "NoxEditorPage.h"
#include "NoxSettingRepository.h"
#include "SavedPageRectangle.h"

#include <array>
#include <optional>

namespace {

struct PageSize {
    int height;
    int width;
};

constexpr PageSize kSmallPage{250, 460};
constexpr PageSize kLargePage{435, 480};
/// The size code of a small page; every other code, even one that no editor should give, has a large page.
constexpr int kSmallSizeCode = 1;

/// Where pages are placed inside their tab.
constexpr int kPagePosition = 1;

/// The saved size, when every value of the rectangle was saved and none is 0. The position takes part only in that
/// test: pages are always placed at kPagePosition.
std::optional<PageSize> SavedPageSize() {
    using Saved = nox::SavedPageRectangle;
    const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(Saved::kRepository);
    if (!repository) {
        return std::nullopt;
    }
    std::array<unsigned, Saved::kAttributes.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        repository->ReadSetting(Saved::kAttributes[i], values[i]);
        if (values[i] == 0) {
            return std::nullopt;
        }
    }
    return PageSize{static_cast<int>(values[Saved::kHeight]), static_cast<int>(values[Saved::kWidth])};
}

} // namespace

NoxEditorTabPage::NoxEditorTabPage(NoxDialog* parent, const NoxString& name) : NoxDlgTabPage(parent, name) {
    auto* const page = new NoxEditorPage(this, "Cont" + name);
    _page = page;
    Attach4Sides(page);
}

NoxEditorPage* NoxEditorTabPage::GetPage() const {
    return _page.get();
}

void NoxEditorTabPage::SetPageSize(int sizeCode) {
    NoxEditorPage* const page = GetPage();
    if (!page) {
        return;
    }
    const PageSize size = SavedPageSize().value_or(sizeCode == kSmallSizeCode ? kSmallPage : kLargePage);
    page->SetRectDimensions(kPagePosition, kPagePosition, size.height, size.width);
}

void NoxEditorTabPage::SetPageRectangle(int x, int y, int height, int width) {
    if (NoxEditorPage* const page = GetPage()) {
        page->SetRectDimensions(x, y, height, width);
    }
}
