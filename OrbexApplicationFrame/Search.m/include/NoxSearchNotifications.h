/*
 * Carries search settings from a dialog to its receivers as notifications whose values are set at
 * construction and then only read, and gives attribute widgets a frame type of their own.
 */
#pragma once

#include "NoxDlgContainers.h"
#include "NoxNotification.h"
#include "NoxUnicodeString.h"

#include <utility>

// For the search dialogs of other libraries. This one makes none of them.

class NOX_API NoxExecuteSearchNotification : public NoxNotification {
    NOX_CLASS(NoxExecuteSearchNotification, NoxNotification);

    // `explicit` keeps a bare text from silently becoming a notification.
    explicit NoxExecuteSearchNotification(NoxUnicodeString query = {}, bool flag = false)
        : _query(std::move(query)), _flag(flag) {}

    // The reference lasts only as long as the notification, so copy the text to keep it longer.
    const NoxUnicodeString& GetQuery() const { return _query; }
    bool GetFlag() const { return _flag; }

private:
    NoxUnicodeString _query;
    bool _flag;
};

class NOX_API NoxSearchSensitivityNotification : public NoxNotification {
    NOX_CLASS(NoxSearchSensitivityNotification, NoxNotification);

    // Any number is stored as given, without a range check.
    explicit NoxSearchSensitivityNotification(int sensitivity = 0) : _sensitivity(sensitivity) {}

    int GetSensitivity() const { return _sensitivity; }

private:
    int _sensitivity;
};

/// Holds the widgets for the attributes of one type.
class NOX_API NoxAttributeFrame : public NoxDlgFrame {
    NOX_CLASS(NoxAttributeFrame, NoxDlgFrame);

    // Only forwards to the base, so the frame starts with no attribute widgets.
    NoxAttributeFrame(NoxDlgFrame* father, const NoxString& name, NoxDlgStyle style = 0)
        : NoxDlgFrame(father, name, style) {}
};
