/*
 * Builds the node hierarchy that the settings tree displays: a top node, one node per solution,
 * and below each its workbenches, some grouped in sub-categories. The tree's constructor makes the
 * solution nodes, whose constructor passes the flat workbench lists to AddChildren, which in turn
 * hands each known sub-category to AddSubcategory. Names, titles and icons travel as parallel
 * lists matched by position, counted from 1. Each node name carries a suffix for its kind, by
 * which a receiver of a selection can tell what was chosen.
 */
#include "NoxSettingsTree.h"

#include "NoxMsgCatalog.h"
#include "NoxUserSettingsManager.h"
#include "NoxWorkbenchServices.h"

#include <utility>

namespace {

constexpr std::string_view kCatalog = "NoxUserSettingsDialog";
constexpr std::string_view kTopIcon = "I_ToolsOptions";

NoxString IconOrDefault(const NoxString& icon) {
    return icon.IsEmpty() ? NoxString(NoxSettingsTreeNode::kNoIcon) : icon;
}

// Reads a 1-based list; a position outside it gives an empty value, so a names or icons list
// shorter than the titles list does no harm.
template <class List>
typename List::value_type EntryOr(const List& list, int position) {
    return position >= 1 && position <= list.Size() ? list[position] : typename List::value_type();
}

} // namespace

NoxSettingsTreeNode::NoxSettingsTreeNode(NoxSettingsTree* tree, NoxString name, NoxUnicodeString title,
                                         const NoxString& icon)
    : _tree(tree), _name(std::move(name)), _icon(IconOrDefault(icon)), _title(std::move(title)) {}

NoxSettingsTreeNode::NoxSettingsTreeNode(NoxSettingsTree* tree, NoxString name, NoxUnicodeString title,
                                         const NoxString& icon, const NoxListValNoxString& childNames,
                                         const NoxListValNoxUnicodeString& childTitles,
                                         const NoxListValNoxString& childIcons)
    : NoxSettingsTreeNode(tree, std::move(name), std::move(title), icon) {
    AddChildren(childNames, childTitles, childIcons);
}

// The titles list sets the number of entries read. A marker entry whose sub-category is unknown
// adds no node, and the workbenches after it become direct children; its end entry is dropped.
void NoxSettingsTreeNode::AddChildren(const NoxListValNoxString& names, const NoxListValNoxUnicodeString& titles,
                                      const NoxListValNoxString& icons) {
    const std::string_view marker = NoxWorkbenchSubcategory::SubcategoryMarker;
    for (int j = 1; j <= titles.Size(); ++j) {
        const NoxString name = EntryOr(names, j);
        const std::string_view entry = name;
        if (entry.size() > marker.size() && entry.starts_with(marker)) {
            if (NoxWorkbenchSubcategory::GetSubcategory(entry.substr(marker.size()))) {
                // AddSubcategory returns the position of the end entry and the loop then steps
                // past it. With A, marker, B, C, end, D the marker is at 2, the call returns 5,
                // and the next entry read is D at 6.
                j = AddSubcategory(names, j);
            }
        } else if (entry != NoxUserSettingsManager::kSubcategoryEnd) {
            _children.push_back(NoxAdopt(
                new NoxSettingsTreeNode(_tree.get(), name + kWorkbenchSuffix, EntryOr(titles, j), EntryOr(icons, j))));
        }
    }
}

// The caller must have checked that the sub-category exists, as the lookup is dereferenced here.
// The node name keeps the marker, so that the name without its suffix can be found again in the
// workbench list.
int NoxSettingsTreeNode::AddSubcategory(const NoxListValNoxString& names, int position) {
    const NoxString& entry = names[position];
    const NoxWorkbenchSubcategory& subcategory = *NoxWorkbenchSubcategory::GetSubcategory(
        std::string_view(entry).substr(NoxWorkbenchSubcategory::SubcategoryMarker.size()));
    auto group = NoxAdopt(new NoxSettingsTreeNode(_tree.get(), entry + kSubcategorySuffix, subcategory.GetTitle(),
                                                  subcategory.GetIconName()));
    int next = position + 1;
    for (; next <= names.Size() && names[next] != NoxUserSettingsManager::kSubcategoryEnd; ++next) {
        // The workbench's name stands in as title unless the platform call replaces it.
        NoxUnicodeString title = NoxUnicodeString(names[next]);
        NoxString icon;
        NoxWorkbenchServices::GetWorkbenchTitleAndIconName(names[next], title, icon);
        group->_children.push_back(
            NoxAdopt(new NoxSettingsTreeNode(_tree.get(), names[next] + kWorkbenchSuffix, std::move(title), icon)));
    }
    // A sub-category without workbenches gets no node, yet its entries still count as read.
    if (!group->_children.empty()) {
        _children.push_back(std::move(group));
    }
    return next;
}

std::vector<NoxBaseUnknown_var> NoxSettingsTreeNode::GetChildren() {
    std::vector<NoxBaseUnknown_var> children;
    children.reserve(_children.size());
    for (const NoxHandle<NoxSettingsTreeNode>& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

NoxSettingsTree::NoxSettingsTree(const NoxListValNoxString& solutionNames,
                                 const NoxListValNoxUnicodeString& solutionTitles,
                                 const NoxListValNoxString& solutionIcons,
                                 const std::vector<NoxListValNoxString>& workbenchNames,
                                 const std::vector<NoxListValNoxUnicodeString>& workbenchTitles,
                                 const std::vector<NoxListValNoxString>& workbenchIcons)
    : _top(NoxAdopt(new NoxSettingsTreeNode(this, NoxString(NoxSettingsTreeNode::kTopNode),
                                            NoxMsgCatalog::BuildMessage(kCatalog, "TopNode.Title"),
                                            NoxString(kTopIcon)))) {
    // The outer vectors are indexed by solution position, so element 0 is not read; a solution
    // beyond their end gets empty lists and thus no children.
    const auto entry = [](const auto& lists, int i) {
        const std::size_t position = static_cast<std::size_t>(i);
        return position < lists.size() ? lists[position] : typename std::decay_t<decltype(lists)>::value_type();
    };
    for (int i = 1; i <= solutionNames.Size(); ++i) {
        _top->_children.push_back(NoxAdopt(new NoxSettingsTreeNode(
            this, solutionNames[i] + NoxSettingsTreeNode::kSolutionSuffix, EntryOr(solutionTitles, i),
            EntryOr(solutionIcons, i), entry(workbenchNames, i), entry(workbenchTitles, i), entry(workbenchIcons, i))));
    }
}

NoxSettingsTree::~NoxSettingsTree() = default;
