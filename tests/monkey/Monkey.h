#pragma once

#include "Offers.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orbex {

/// Chooses host lines at random among what the session offers: gestures at pickable places and at any pixel, typed
/// texts, commands, widget actions, undo and redo, documents opened and closed, keys. The same seed and the same offers
/// give the same lines.
class Monkey {
public:
    /// `documents` are the files that `.open` may name.
    Monkey(std::uint64_t seed, std::vector<std::string> documents);

    std::string ChooseLine(const Offers& offers);

private:
    enum class Play {
        Click,
        DoubleClick,
        RightClick,
        Move,
        Drag,
        Press,
        Release,
        Navigate,
        Node,
        Escape,
        Type,
        Start,
        PressWidget,
        SetWidget,
        Undo,
        Redo,
        Open,
        Close,
        SaveAs,
        Answer,
        Look,
    };

    Play ChoosePlay(const Offers& offers);
    std::string Write(Play play, const Offers& offers);
    /// The mouse in the viewer and in the tree.
    std::string WriteGesture(Play play, const Offers& offers);

    std::string ChoosePlace(const Offers& offers);
    std::string ChooseModifiers();
    std::string ChooseText(const Offers& offers);
    std::string ChooseValue(const WidgetOffer& offer, const Offers& offers);
    std::string ChooseRandomText();
    /// Mostly one of a dialog's, where there is a dialog: the frame has many more.
    const WidgetOffer& ChooseWidget(const Offers& offers);

    bool Chance(double probability);
    std::size_t Below(std::size_t count);
    int Between(int low, int high);
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Below(items.size())];
    }

    std::mt19937_64 _random;
    std::vector<std::string> _documents;
    int _savedCount = 0;
};

} // namespace orbex
