#pragma once

#include "NoxNotification.h"
#include "NoxWeak.h"

#include <cstdint>

class NoxDialog;

/// What a drop does with the data, as bits.
struct NoxDropEffect {
    static constexpr std::uint32_t kNone = 0;
    static constexpr std::uint32_t kCopy = 1;
    static constexpr std::uint32_t kMove = 2;
    static constexpr std::uint32_t kLink = 4;
    static constexpr std::uint32_t kAny = kCopy | kMove | kLink;
};

/// One step of a drag over a widget. The receiver answers through NoxInteractiveApplication::SetDropEffect.
class NOX_API NoxDlgDragNotification : public NoxNotification {
    NOX_CLASS(NoxDlgDragNotification, NoxNotification);

    NoxDlgDragNotification(NoxHandle<NoxBaseUnknown> data, NoxDialog* site, std::uint32_t allowedEffects,
                           std::uint32_t modifiers);

    /// What is being dragged.
    NoxBaseUnknown* GetData() const { return _data.get(); }
    /// The widget under the pointer.
    NoxDialog* GetSite() const { return _site.get(); }
    std::uint32_t GetAllowedEffects() const { return _allowedEffects; }
    /// The keys held, as in a mouse event.
    std::uint32_t GetModifiers() const { return _modifiers; }

private:
    NoxHandle<NoxBaseUnknown> _data;
    NoxWeak<NoxDialog> _site;
    std::uint32_t _allowedEffects;
    std::uint32_t _modifiers;
};

NOX_NOTIFICATION(NoxDlgDragEnterNotification, NoxDlgDragNotification);
NOX_NOTIFICATION(NoxDlgDragOverNotification, NoxDlgDragNotification);
NOX_NOTIFICATION(NoxDlgDragLeaveNotification, NoxDlgDragNotification);
NOX_NOTIFICATION(NoxDlgDropNotification, NoxDlgDragNotification);

/// Sent by the widget on which a drag began, after a drop that had an effect.
class NOX_API NoxDlgEndDropNotification : public NoxNotification {
    NOX_CLASS(NoxDlgEndDropNotification, NoxNotification);

    explicit NoxDlgEndDropNotification(std::uint32_t result) : _result(result) {}

    /// The effect of the drop.
    std::uint32_t GetResult() const { return _result; }

private:
    std::uint32_t _result;
};

/// Sent by the widget on which a drag began, when it ends in any other way.
NOX_NOTIFICATION(NoxDlgCancelDragNotification, NoxNotification);

/// The one drag and drop of the process. Whoever sees the mouse drives it; without a drag its steps do nothing.
///
/// A widget gets enter, any number of overs, and then leave or drop, through NoxDialog::ReceiveDrag.
class NOX_API NoxDlgDragSession {
public:
    /// False, with nothing changed, while another drag runs.
    static bool Start(NoxDialog& source, NoxHandle<NoxBaseUnknown> data,
                      std::uint32_t allowedEffects = NoxDropEffect::kAny);
    static bool IsRunning();

    /// The pointer has moved, over `site` or (null) over nothing. Answers what a drop there would do.
    static std::uint32_t MoveOver(NoxDialog* site, std::uint32_t modifiers = 0);

    /// Drops on the widget last moved over, and answers the effect. The drop and the source's notification are an
    /// interaction each, because a drop may end the command that must hear of the latter: call it outside any other.
    static std::uint32_t Drop(std::uint32_t modifiers = 0);

    static void Cancel();
};
