#include "NoxCallbackManager.h"
#include "NoxCleaner.h"
#include "NoxNotification.h"
#include "NoxWeak.h"

#include <gtest/gtest.h>

#include <string>

NOX_NOTIFICATION(Ping, NoxNotification);

namespace {

struct Callbacks : testing::Test {
    /// Subscribes a handler that writes its letter and then acts.
    NoxCallback Listen(NoxBaseUnknown* listener, char letter, std::function<void()> then = {}) {
        return AddCallback(listener, source.get(), "Evt", [this, letter, then] {
            calls += letter;
            if (then) {
                then();
            }
        });
    }

    std::string Dispatch() {
        calls.clear();
        NoxPublish(*source, "Evt");
        return calls;
    }

    NoxBaseUnknown_var source = NoxNew<NoxBaseUnknown>();
    NoxEventSubscriber subscriber;
    std::string calls;
};

} // namespace

TEST_F(Callbacks, ThePublisherAndTheSubscribersDataArriveApart) {
    struct Listener : NoxEventSubscriber {
        void OnPing(const NoxEvent& event) { heard = event; }
        NoxEvent heard{};
    } listener;
    Ping ping;
    NoxCallbackManager& manager = GetDefaultCallbackManager(*source);
    const NoxCallback id = AddCallback(&listener, &manager, Ping::ClassName(), &Listener::OnPing, &calls);

    manager.DispatchCallbacks(ping, &subscriber);
    EXPECT_EQ(listener.heard.publisher, &subscriber);
    EXPECT_EQ(listener.heard.notification, &ping);
    EXPECT_EQ(listener.heard.data, &calls);
    EXPECT_EQ(listener.heard.id, id);
}

TEST_F(Callbacks, OneRemovedDuringADispatchIsSkippedAndOneAddedWaits) {
    NoxCallback first = 0;
    NoxCallback second = 0;
    first = Listen(&subscriber, 'a', [&] {
        RemoveCallback(&subscriber, first);
        RemoveCallback(&subscriber, second);
        Listen(&subscriber, 'd');
    });
    second = Listen(&subscriber, 'b');
    Listen(&subscriber, 'c');
    EXPECT_EQ(Dispatch(), "ac");
    EXPECT_EQ(Dispatch(), "cd");
}

TEST_F(Callbacks, ASubscriberMayDeleteItself) {
    auto doomed = NoxNew<NoxEventSubscriber>();
    Listen(doomed.get(), 'a', [&] { doomed.reset(); });
    Listen(doomed.get(), 'b');
    Listen(&subscriber, 'c');
    EXPECT_EQ(Dispatch(), "ac");
    EXPECT_EQ(Dispatch(), "c");
}

TEST_F(Callbacks, ThePublisherMayBeDestroyedDuringANestedDispatch) {
    Listen(&subscriber, 'a', [&] { calls == "a" ? NoxPublish(*source, "Evt") : source.reset(); });
    Listen(&subscriber, 'b');
    EXPECT_EQ(Dispatch(), "aa");
}

TEST_F(Callbacks, RemovalByPublisherSparesOtherPublishersAndSubscribers) {
    NoxEventSubscriber other;
    Listen(&subscriber, 'a');
    Listen(&other, 'b');
    AddCallback(&subscriber, &other, "Evt", [&] { calls += 'c'; });
    RemoveCallbacksOn(&subscriber, source.get());
    Dispatch();
    NoxPublish(other, "Evt");
    EXPECT_EQ(calls, "bc");
}

TEST(Cleaner, ANotificationCanLiveUntilTheEventEnds) {
    const NoxWeak<Ping> ping = new Ping(NoxNotification::Deletion::OnTransactionEnd);
    EXPECT_TRUE(ping);
    NoxCleaner::EndTransaction();
    EXPECT_FALSE(ping);
}
