#pragma once

#include "NoxNotification.h"
#include "NoxString.h"

#include <utility>

/// Sent by a dialog of pages when another page is shown: it carries that page's long-help identifier, so that help
/// opens on it.
class NOX_API NoxTabPageChangeNotification : public NoxNotification {
    NOX_CLASS(NoxTabPageChangeNotification, NoxNotification);

    explicit NoxTabPageChangeNotification(NoxString longHelpId = {}) : _longHelpId(std::move(longHelpId)) {}

    const NoxString& GetLongHelpId() const { return _longHelpId; }

private:
    NoxString _longHelpId;
};
