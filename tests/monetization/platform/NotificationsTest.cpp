#include "monetization/platform/notifications/Notifications.h"

#include "support/StandInTest.h"

using namespace Corvana::Framework;
using namespace Engine;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace
{

struct Tracker : INotificationsAnalyticsTracker
{
    void TrackNotificationReceived(INotificationReceivedAnalyticsProperties& received) override
    {
        calls.push_back(received.NotificationType + " " + received.Payload);
    }

    std::vector<std::string> calls;
};

struct Reminders : Notifications
{
    explicit Reminders(Tracker* tracker) : Notifications(tracker) {}
    using Notifications::CheckSystemAsksPermissions;

    // Start must find this already set, because the scheduler may only be started when
    // notifications are enabled.
    bool CheckNotificationsEnabled() override { return enabled; }
    // The angle brackets prove that a text went through here: the title "title" is scheduled as
    // "<title>". The id "blank" yields an empty text, to show that such a reminder is dropped.
    std::string PrepareText(const std::string& id) override { return id == "blank" ? "" : "<" + id + ">"; }
    void CreateNotifications() override
    {
        ++refreshes;
        for (const auto& [delay, id] : wanted)
            AddNotification(Time::UtcNow() + delay, "title", id);
    }

    // Deliberately out of order and with two unusable entries. Only "soon" and "late" may be
    // scheduled, earliest first. The empty id would give the text "<>", so it has to be rejected
    // for the id itself.
    std::vector<std::pair<std::chrono::seconds, std::string>> wanted{
        {10min, "late"}, {5min, "soon"}, {6min, ""}, {7min, "blank"}};
    bool enabled = true;
    int refreshes = 0;
};

class NotificationsTest : public Testing::StandInTest
{
protected:
    void Start()
    {
        Application::OnPause().Add(scope, &reminders, &Reminders::OnApplicationPause);
        // Three requests, two of them back to back, must end in a single CreateNotifications call,
        // which the first test confirms with a count of 1.
        reminders.RefreshNotifications();
        reminders.RefreshNotifications();
        Advance(0.1);
        reminders.RefreshNotifications();
    }

    static auto& Scheduled() { return Sdks().Notifications.Scheduled(); }

    Tracker tracker;
    // Declared after the tracker it points to, so it is destroyed first.
    Reminders reminders{&tracker};
};

TEST_F(NotificationsTest, RemindersArePushedBackWhileTheGameIsPlayed)
{
    Start();
    ASSERT_THAT(Scheduled(),
                ElementsAre(Field(&Sdk::Notification::Body, "<soon>"), Field(&Sdk::Notification::Body, "<late>")));
    EXPECT_EQ(Scheduled()[0].Title, "<title>");
    EXPECT_EQ(Scheduled()[0].Group, Sdks().Notifications.Channel()->Id);

    reminders.wanted = {{90s, "very soon"}};
    // The counts fit a refresh one minute before the earliest reminder. "soon" is due at 300 s, so
    // the second refresh comes at about 240 s; the new 90 s reminder is then due at 330 s, which
    // puts the third at about 270 s.
    for (const auto& [seconds, refreshes] : {std::pair{230, 1}, {10, 2}, {20, 2}, {10, 3}})
    {
        Advance(seconds);
        EXPECT_EQ(reminders.refreshes, refreshes);
    }
    reminders.Dispose();
    Advance(60);
    EXPECT_EQ(reminders.refreshes, 3);
    EXPECT_THAT(tracker.calls, IsEmpty());
}

TEST_F(NotificationsTest, LeavingSchedulesAndADeliveryIsTrackedOnce)
{
    Start();
    Application::SetPaused(true);
    // Six minutes pass the five-minute reminder but not the ten-minute one, so one delivery is
    // tracked, and "late" is no longer scheduled after the return.
    Time::SkipReal(6min);
    Application::SetPaused(false);
    EXPECT_EQ(reminders.refreshes, 2);
    EXPECT_THAT(tracker.calls, ElementsAre("local soon"));
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, TheSchedulerIsNotStartedUntilItIsEnabled)
{
    reminders.enabled = false;
    Start();
    EXPECT_EQ(Sdks().Notifications.Starting.Calls, 0);

    // Android asks the player for permission from API level 33 on, and an unknown level counts as
    // not asking. The first pair fixes the element type, which lets the others be bare braces.
    for (const auto& [level, asks] : {std::pair{std::optional(32), false}, {33, true}, {std::nullopt, false}})
    {
        Sdks().Notifications.SdkVersion = level;
        EXPECT_EQ(Reminders(nullptr).CheckSystemAsksPermissions(), asks);
    }
}

TEST_F(NotificationsTest, PushSubscribesAndLogsInOnlyOnceStarted)
{
    std::vector<std::string> heard;
    PushNotificationsService push("app");
    for (auto* event : {&push.PushTokenReceived, &push.NotificationReceived})
        event->Add(scope, [&](const std::string& text) { heard.push_back(text); });
    push.SetUserId("42");
    EXPECT_EQ(Sdks().Push.ExternalUserId(), "");

    // The second Init must not subscribe again, otherwise the token would be heard twice.
    push.Init();
    push.Init();
    Advance(1);
    Sdks().Push.Click("gift");
    EXPECT_EQ(Sdks().Push.ExternalUserId(), "42");
    EXPECT_THAT(heard, ElementsAre(Sdks().Push.Token(), "gift"));
}

}
