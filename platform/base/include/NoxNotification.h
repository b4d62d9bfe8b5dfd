#pragma once

#include "NoxBaseUnknown.h"

/// A message whose class is its meaning. It stays the sender's, who may use it again: a receiver never frees it.
class NOX_API NoxNotification : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxNotification, NoxBaseUnknown);

    enum class Deletion {
        BySender = 0,
        OnTransactionEnd = -1, ///< NoxCleaner takes over the first reference.
    };

    explicit NoxNotification(Deletion deletion = Deletion::BySender);
};

/// Defines an exported notification class that has no field of its own.
#define NOX_NOTIFICATION(Class, Base)                                                                                  \
    class NOX_API Class : public Base {                                                                                \
        NOX_CLASS(Class, Base);                                                                                        \
        using Base::Base;                                                                                              \
    }

/// Carries a pointer that is the sender's and is valid only during the dispatch.
class NOX_API NoxNotificationWithData : public NoxNotification {
    NOX_CLASS(NoxNotificationWithData, NoxNotification);

    explicit NoxNotificationWithData(void* data) : _data(data) {}

    void* GetData() const { return _data; }

private:
    void* _data;
};
