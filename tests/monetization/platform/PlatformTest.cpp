#include "engine/core/CompletionSource.h"
#include "engine/core/MainThread.h"
#include "monetization/ads/MockAdService.h"
#include "monetization/platform/AdvertisingIdFetcher.h"
#include "monetization/platform/StoreReviewService.h"
#include "monetization/platform/att/ATTGate.h"
#include "support/StandInTest.h"
#include "support/Stepping.h"

#include <fmt/format.h>

using namespace Corvana::Framework;
using namespace Engine;
using Corvana::Utils::AdvertisingIdFetcher;

namespace
{

class PlatformTest : public Testing::StandInTest
{
protected:
    // The gate is static, so its answer would otherwise carry over into the next test.
    ~PlatformTest() override { ATT::ATTGate::Reset(); }
};

struct AskingService : ATT::IATTService
{
    // Stays pending until the test completes the answer, and ignores the stop token.
    Task<ATT::ATTStatus> RequestStatus(std::stop_token) override { return answer.Wait(); }

    CompletionSource<ATT::ATTStatus> answer;
};

TEST_F(PlatformTest, TheGateReleasesItsWaitersEvenWhenAskingFails)
{
    std::string ran;
    const std::stop_source cancellation;
    // Both callbacks are registered before the gate opens. The second is cancelled while it waits
    // and must never run, which is why "cancelled " is missing from the final text.
    ATT::ATTGate::RunOnAttReady([&] { ran += "waiting "; });
    ATT::ATTGate::RunOnAttReady([&] { ran += "cancelled "; }, cancellation.get_token());
    AskingService service;
    ATT::SocialAttStatusService social;
    scope.Run(ATT::ATTGate::Open(service, social));
    cancellation.request_stop();
    Advance(1);
    EXPECT_FALSE(ATT::ATTGate::Ready());

    // A failed request counts as Denied and still opens the gate.
    service.answer.TrySetException(std::make_exception_ptr(std::runtime_error("no answer")));
    Advance(0.6);
    // With the gate open the callback runs inside this call, as no time is advanced before the
    // text is compared.
    ATT::ATTGate::RunOnAttReady([&] { ran += "late"; });
    EXPECT_EQ(ATT::ATTGate::Status(), ATT::ATTStatus::Denied);
    EXPECT_EQ(ran, "waiting late");
    expectedExceptions = 1;
}

TEST_F(PlatformTest, TheAdvertisingIdComesWithWhateverCouldBeRead)
{
    std::string answer;
    // The three words are the id, whether tracking is allowed, and whether an error came along,
    // with "-" for a missing id or no error.
    const auto note = [&](const auto& id, bool tracking, const auto& error) {
        EXPECT_TRUE(MainThread::IsCurrent());
        answer = fmt::format("{} {} {}", id.value_or("-"), tracking, error ? "error" : "-");
    };
    const auto fetch = [&] {
        AdvertisingIdFetcher::RequestAdvertisingId(note, 0);
        // Reading the answer right after the request works because with 0 the callback has already
        // run. Emptying it keeps an old result from passing for a new one.
        return std::exchange(answer, {});
    };

    auto& client = Sdks().AdvertisingId;
    client.Id = "id";
    AdvertisingIdFetcher::RequestAdvertisingId(note, 1000);
    ASSERT_TRUE(Testing::StepUntil([&] { return !answer.empty(); }, 0s));
    EXPECT_EQ(answer, "id true -");

    client.LimitAdTracking = true;
    EXPECT_EQ(fetch(), "id false -");
    // An unreadable tracking setting is reported as not allowed together with an error, but the id
    // that could be read is kept.
    client.LimitAdTracking.reset();
    EXPECT_EQ(fetch(), "id false error");
    client.Id.reset();
    EXPECT_EQ(fetch(), "- false error");
    // An unreachable client is no error: the result is merely empty.
    client.Reachable = false;
    EXPECT_EQ(fetch(), "- false -");
}

TEST_F(PlatformTest, TheReviewDialogOutlivesItsServiceAndBringsNoAd)
{
    Ads::Mock::MockAdService ads;
    Application::OnPause().Add(scope, &ads, &Ads::Mock::MockAdService::OnApplicationPause);
    // The service is a temporary that is gone at the end of this statement, while the dialog only
    // has to be up a second later. The flow therefore must not depend on the service object.
    StoreReviewService(&ads, nullptr).ShowReviewDialog();
    Advance(1);
    EXPECT_TRUE(Application::IsPaused());
    Sdks().Review.Close();
    Advance(1);
    // Closing the dialog resumes the application, and the ad service hears of that through the
    // subscription above, yet no interstitial may follow.
    EXPECT_FALSE(ads.Interstitial().IsShowing());

    Sdks().Review.Requesting.Failures = 1;
    StoreReviewService(nullptr, nullptr).ShowReviewDialog();
    Advance(1);
    // Still the one launch from the first dialog, since a failed request must not go on to
    // launching.
    EXPECT_EQ(Sdks().Review.Launching.Calls, 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[StoreReviewService] ShowStoreReviewDialog RequestReviewFlow "
                                                   "failed: ErrorRequestingFlow"));
}

}
