#pragma once

#include "NoxCallbackManager.h"
#include "NoxINavigateObject.h"
#include "NoxList.h"
#include "NoxNotification.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <string_view>
#include <vector>

class NoxSettingsTree;

/// A node of the options tree: the top node, a solution, a sub-category or a workbench. Its name is its key, made of
/// the solution, sub-category entry or workbench name and the suffix of its kind. A node owns its children.
class NOX_API NoxSettingsTreeNode : public virtual NoxINavigateObject {
    NOX_CLASS(NoxSettingsTreeNode, NoxBaseUnknown, NoxINavigateObject);

    using Children = std::vector<NoxHandle<NoxSettingsTreeNode>>;

    /// A node whose children are made from three parallel lists of names, titles and icons, one entry a position:
    /// workbench names, and sub-category entries followed by their workbenches and NoxUserSettingsManager's end marker.
    /// A sub-category that the platform does not know is passed over: its workbenches come directly under this node.
    NoxSettingsTreeNode(NoxSettingsTree* tree, NoxString name, NoxUnicodeString title, const NoxString& icon,
                        const NoxListValNoxString& childNames, const NoxListValNoxUnicodeString& childTitles,
                        const NoxListValNoxString& childIcons);

    NoxString GetNodeName() const { return _name; }
    NoxString GetIconName() const { return _icon; }
    const NoxUnicodeString& GetTitle() const { return _title; }
    const Children& GetChildList() const { return _children; }
    /// Null once the tree has gone.
    NoxSettingsTree* GetTree() const { return _tree.get(); }

    std::vector<NoxBaseUnknown_var> GetChildren() override;
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {_title}; }

    static constexpr std::string_view kTopNode = "TopNode";
    static constexpr std::string_view kSolutionSuffix = "_Solution";
    static constexpr std::string_view kSubcategorySuffix = "_Subcategory";
    static constexpr std::string_view kWorkbenchSuffix = "_Workbench";
    /// The icon of a node that was given none.
    static constexpr std::string_view kNoIcon = "I_RedTest";

private:
    friend class NoxSettingsTree;
    NoxSettingsTreeNode(NoxSettingsTree* tree, NoxString name, NoxUnicodeString title, const NoxString& icon);

    void AddChildren(const NoxListValNoxString& names, const NoxListValNoxUnicodeString& titles,
                     const NoxListValNoxString& icons);
    /// The node of the sub-category whose entry is at `position`, and the position that follows its end marker.
    int AddSubcategory(const NoxListValNoxString& names, int position);

    NoxWeak<NoxSettingsTree> _tree;
    NoxString _name;
    NoxString _icon;
    NoxUnicodeString _title;
    Children _children;
};

/// The notification of a branch chosen in the options tree, which names the node chosen. The Options dialog also
/// makes one to choose a branch itself.
class NOX_API NoxSettingsTreeNotification : public NoxNotification {
    NOX_CLASS(NoxSettingsTreeNotification, NoxNotification);

    explicit NoxSettingsTreeNotification(NoxString nodeName) : _nodeName(std::move(nodeName)) {}

    const NoxString& GetNodeName() const { return _nodeName; }

private:
    NoxString _nodeName;
};

/// The model of the Options dialog's tree: a top node, one node per solution, and under each its workbenches, some
/// grouped in sub-categories. The dialog adds the top node to its tree viewer; a click on a node raises
/// BranchSelected() on this object, with a NoxSettingsTreeNotification and this tree as publisher.
class NOX_API NoxSettingsTree : public NoxCallbackManager {
    NOX_CLASS(NoxSettingsTree, NoxCallbackManager);

    /// The event of a branch chosen.
    static constexpr NoxCallbackEvent BranchSelected() { return "NoxSettingsTreeBranchSelectedEvt"; }

    /// The workbench lists, titles and icons are indexed like the solutions, from 1; entry 0 is not read.
    NoxSettingsTree(const NoxListValNoxString& solutionNames, const NoxListValNoxUnicodeString& solutionTitles,
                    const NoxListValNoxString& solutionIcons, const std::vector<NoxListValNoxString>& workbenchNames,
                    const std::vector<NoxListValNoxUnicodeString>& workbenchTitles,
                    const std::vector<NoxListValNoxString>& workbenchIcons);
    ~NoxSettingsTree() override;

    NoxSettingsTreeNode* GetTopNode() const { return _top.get(); }
    const NoxSettingsTreeNode::Children& GetSolutionNodes() const { return _top->GetChildList(); }

private:
    NoxHandle<NoxSettingsTreeNode> _top;
};
