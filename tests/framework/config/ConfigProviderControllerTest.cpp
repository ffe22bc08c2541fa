/*
 * Checks how ConfigProviderController reports on a fake provider whose readiness, availability and
 * answer each case sets by hand, while FrameLoop::Advance moves the time. The callbacks add to
 * calls, so the order of its strings is the order of the reports.
 */
#include "framework/config/ConfigProviderController.h"

#include "support/FakeConfig.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

struct ProviderWait : testing::Test
{
    void Fetch(Seconds timeout = 15s)
    {
        controller.Fetch([this] { calls.push_back("values"); },
                         [this](bool fetched) { calls.push_back(fetched ? "in time" : "gave up"); }, timeout);
    }

    Testing::FakeConfigProvider provider;
    // Built from provider, so it has to be declared after it.
    Corvana::Framework::ConfigProviderController controller{provider};
    std::vector<std::string> calls;
};

}

TEST_F(ProviderWait, InitialisationAndFetchShareOneTimeOut)
{
    provider.IsInitialized = false;
    Fetch();
    FrameLoop::Advance(5s);
    provider.IsInitialized = true;
    // 5 s of waiting for initialisation and 9.9 s of fetching make 14.9 s of the shared 15 s; the
    // next 0.2 s ends them.
    FrameLoop::Advance(9.9s);
    EXPECT_THAT(calls, IsEmpty());

    FrameLoop::Advance(0.2s);
    EXPECT_THAT(calls, ElementsAre("gave up"));
    // A late answer still delivers its values, but the end of the wait isn't reported a second
    // time.
    provider.Answer(Json::object());
    EXPECT_THAT(calls, ElementsAre("gave up", "values"));
}

TEST_F(ProviderWait, BypassEndsTheWaitForTheProviderButTheFetchStillFollows)
{
    provider.IsInitialized = false;
    Fetch();
    controller.BypassFetching();
    FrameLoop::Advance(50ms);
    EXPECT_THAT(calls, ElementsAre("gave up"));

    provider.IsInitialized = true;
    FrameLoop::Advance(50ms);
    provider.Answer(Json::object());
    EXPECT_THAT(calls, ElementsAre("gave up", "values"));
}

TEST_F(ProviderWait, BypassLeavesARunningFetchItsTime)
{
    Fetch();
    controller.BypassFetching();
    FrameLoop::Advance(10s);
    provider.Answer(Json::object());
    EXPECT_THAT(calls, ElementsAre("values", "in time"));
}

TEST_F(ProviderWait, GivesUpAtOnceWhenThereIsNothingToWaitFor)
{
    Fetch();
    provider.Answer(std::nullopt);
    EXPECT_THAT(calls, ElementsAre("gave up"));

    provider.IsAvailable = false;
    Fetch();
    EXPECT_FALSE(provider.IsFetching());

    provider.IsAvailable = true;
    // A zero time-out gives up at once yet leaves a fetch running, whereas an unavailable provider
    // isn't asked.
    Fetch(0s);
    EXPECT_TRUE(provider.IsFetching());
    EXPECT_THAT(calls, ElementsAre("gave up", "gave up", "gave up"));
}
