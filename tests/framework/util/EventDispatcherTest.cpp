/*
 * Checks which listeners EventDispatcher calls, how often, and when a registration starts and
 * ends. The listeners append to a string, so its final text shows both the calls and their order.
 * Registrations are tied to a Scoped object or its scope and end with it.
 */
#include "framework/util/AppEvents.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

struct Ping : IEvent
{
    std::string Text;
};

struct LoudPing : Ping
{
};

struct Listener : Engine::Scoped
{
    explicit Listener(std::string& log) : heard(log) {}
    void OnPing(const Ping& ping) { heard += ping.Text; }
    void OnPingToo(const Ping&) { heard += "+"; }

    std::string& heard;
};

TEST(EventDispatcher, CallsEachLivingListenerOfTheExactTypeOnce)
{
    std::string heard;
    {
        Listener listener(heard);
        for (const auto method : {&Listener::OnPing, &Listener::OnPingToo, &Listener::OnPing})
            EventDispatcher::AddListener<Ping>(&listener, method);
        // OnPing was added twice but runs once, ahead of OnPingToo, which gives "a+".
        EventDispatcher::Dispatch(Ping{.Text = "a"});
        EventDispatcher::Dispatch(LoudPing{{.Text = "b"}});
        EventDispatcher::Dispatch(AppReadyEvent{});
    }
    EventDispatcher::Dispatch(Ping{.Text = "c"});
    EXPECT_EQ(heard, "a+");
}

TEST(EventDispatcher, AListenerAddedMeanwhileWaitsAndAnErrorEndsTheDispatch)
{
    std::string heard;
    Listener late(heard);
    EventDispatcher::AddListener<Ping>(late.GetScope(), [&](const Ping& ping) {
        // Repeated on each dispatch, yet "third" is heard once. "first" is missed because its
        // dispatch is already under way, "bad" because the throw below comes before this
        // listener's turn.
        EventDispatcher::AddListener<Ping>(&late, &Listener::OnPing);
        if (ping.Text == "bad")
            throw std::runtime_error("refused");
    });

    EventDispatcher::Dispatch(Ping{.Text = "first"});
    EXPECT_THROW(EventDispatcher::Dispatch(Ping{.Text = "bad"}), std::runtime_error);
    EventDispatcher::Dispatch(Ping{.Text = "third"});
    EXPECT_EQ(heard, "third");
}

}
}
