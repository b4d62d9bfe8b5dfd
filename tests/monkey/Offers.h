#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class NoxDialog;

namespace orbex {

/// A widget that the user could operate now. It lives until the next line is played.
struct WidgetOffer {
    const NoxDialog* widget;
    std::string_view kind;
    /// Whether it belongs to a dialog, a menu or a message box, rather than to the frame and its windows.
    bool inDialog;
};

/// A name or a path of names, "Layers/OK", by which `.press` and `.set` find this very widget, else its own name.
std::string NameWidget(const NoxDialog& widget);

/// What it lists: the lines of a list or a combo, the pages of a tab container.
std::vector<std::string> ReadWidgetLines(const NoxDialog& widget);

/// What the running session offers the user before a step, read afresh each time.
struct Offers {
    std::size_t documentCount = 0;
    /// Of the current viewer; zero without a window.
    int width = 0;
    int height = 0;
    /// The objects of the current document, as PATHs, breadth first and at most a few hundred.
    std::vector<std::string> paths;
    /// The manipulators that have something to grab, as `.click @NAME` names them.
    std::vector<std::string> manipulators;
    std::vector<WidgetOffer> widgets;
    /// The identifiers of the command headers that the user can see.
    std::vector<std::string> headers;
};

Offers ReadOffers();

} // namespace orbex
