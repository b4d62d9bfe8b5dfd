#include "NoxDialog.h"

#include <tuple>

/// Walks trees of widgets and keeps the one that fits a path best; of equals, the first.
class NoxDialog::Search {
public:
    explicit Search(std::string_view path) : _path(path) {}

    void Visit(NoxDialog& widget) {
        if (!widget.IsDoomed()) {
            Consider(widget);
            VisitChildren(widget);
        }
    }

    void VisitChildren(const NoxDialog& widget) {
        for (NoxDialog* child : widget._children) {
            Visit(*child);
        }
    }

    NoxDialog* GetBest() const { return _best; }

private:
    using Rank = std::tuple<bool, bool, bool, bool, std::uint64_t>;

    void Consider(NoxDialog& widget) {
        const bool byName = FitsAs(widget, widget.GetName(), _path);
        if (!byName && !FitsAs(widget, widget.GetTitle(), _path)) {
            return;
        }
        const bool namesParent = NamesParent(widget, byName ? NoxUnicodeString(widget.GetName()) : widget.GetTitle());
        // A widget in view that refuses is what the user meant, rather than a namesake out of view.
        const Rank rank(IsInView(widget), namesParent, widget.CheckOperable(), byName, RaisedAt(widget));
        if (!_best || rank > _bestRank) {
            _best = &widget;
            _bestRank = rank;
        }
    }

    /// Labels may hold a slash themselves ("Hide/Show"), so the path is consumed from its end and never split.
    static bool FitsAs(const NoxDialog& widget, std::string_view label, std::string_view path) {
        if (label.empty() || !path.ends_with(label)) {
            return false;
        }
        path.remove_suffix(label.size());
        if (path.empty()) {
            return true;
        }
        if (!path.ends_with('/')) {
            return false;
        }
        path.remove_suffix(1);
        for (const NoxDialog* above = widget._parent; above; above = above->_parent) {
            const NoxUnicodeString title = above->GetTitle();
            if (FitsAs(*above, above->GetName(), path) || (title != above->GetName() && FitsAs(*above, title, path))) {
                return true;
            }
        }
        return false;
    }

    /// "Options/OK" is the dialog's own button rather than that of a box inside it.
    bool NamesParent(const NoxDialog& widget, const NoxUnicodeString& label) const {
        const NoxDialog* parent = widget._parent;
        return parent && (_path.ends_with((parent->GetName() + "/" + label).View()) ||
                          _path.ends_with((parent->GetTitle() + "/" + label).View()));
    }

    static bool IsInView(const NoxDialog& widget) {
        return widget.IsShown() && (!widget._parent || IsInView(*widget._parent));
    }

    static std::uint64_t RaisedAt(const NoxDialog& widget) {
        return widget._raisedAt != 0 || !widget._parent ? widget._raisedAt : RaisedAt(*widget._parent);
    }

    std::string_view _path;
    NoxDialog* _best = nullptr;
    Rank _bestRank;
};

NoxDialog* NoxDialog::FindWidget(std::string_view path) {
    Search search(path);
    for (NoxDialog* widget : GetTopLevelWidgets()) {
        search.Visit(*widget);
    }
    return search.GetBest();
}

NoxDialog* NoxDialog::FindDescendant(std::string_view path) const {
    Search search(path);
    search.VisitChildren(*this);
    return search.GetBest();
}
