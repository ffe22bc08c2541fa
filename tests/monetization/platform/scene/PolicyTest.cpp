/*
 * Checks when the privacy policy counts as accepted, which taps are reported before that, and how
 * the tracking gate opens from a scene. The services run on saved preferences and a mock ad
 * service, and frames are stepped by hand. The fixture closes the preferences and resets the gate,
 * since both outlive a single test.
 */
#include "engine/storage/Preferences.h"
#include "monetization/ads/MockAdService.h"
#include "monetization/platform/scene/ATTInitializer.h"
#include "monetization/platform/scene/PolicyService.h"
#include "support/SceneTest.h"

using namespace Corvana::Framework;
using namespace Engine;

namespace
{

/// Afterwards the saved acceptance and the tracking answer are forgotten.
class PolicyTest : public Testing::SceneTest
{
protected:
    ~PolicyTest() override
    {
        Preferences::Close();
        ATT::ATTGate::Reset();
    }
};
using TrackingGateTest = PolicyTest;

struct Tracker : IPolicyAnalyticsTracker, IPolicyTapAnalyticsTracker
{
    void OnPolicyShown() override {}
    void TrackPolicyTermsPressed() override {}
    void TrackPolicyApproved() override { ++approvals; }
    void TrackPolicyTap(const Json& tapInfo) override { taps.push_back(tapInfo); }

    int approvals = 0;
    std::vector<Json> taps;
};

TEST_F(PolicyTest, ConsentCountsAsAcceptanceForGood)
{
    Tracker tracker;
    Ads::Mock::MockAdService ads;
    PolicyService policy(&tracker, ads);
    // A frame alone does not initialize the policy; the consent information has to be requested
    // first.
    FrameLoop::Step();
    EXPECT_FALSE(policy.Initialized());

    ads.Consent().RequestConsentInformation(nullptr);
    FrameLoop::Step();
    policy.SetPolicyApproved();
    EXPECT_TRUE(policy.Initialized());
    EXPECT_EQ(tracker.approvals, 1);

    Ads::Mock::MockAdService nextRun;
    const PolicyService later(&tracker, nextRun);
    // The new service has a fresh ad service without any consent request and gets no frame, so
    // both values must come from the saved acceptance at construction.
    EXPECT_TRUE(later.Initialized() && later.PolicyApproved);
}

TEST_F(PolicyTest, TapsAreReportedUntilAcceptance)
{
    Load(R"(ButtonBase { objectName: "Back"; width: 600; height: 600
                         ButtonBase { objectName: "Front"; anchors.fill: parent } })");
    Tracker tracker;
    Ads::Mock::MockAdService ads;
    PolicyService policy(&tracker, ads);
    policy.SetInitialized();
    Playtest::TapAt({100, 240});
    policy.SetPolicyApproved();
    // The same tap after acceptance adds nothing, so the list stays at one entry.
    Playtest::TapAt({100, 240});

    ASSERT_EQ(tracker.taps.size(), 1);
    // The reported y counts from the bottom: with a stage height of 960 the tap at 240 becomes
    // 720, and 720 / 960 = 0.75. The buttons under the tap are listed from front to back.
    EXPECT_EQ(ToJsonText(tracker.taps[0]),
              R"({"-posX":100.0,"-posY":720.0,"-relX":0.19,"-relY":0.75,"-objects":"Front > Back > "})");
}

TEST_F(TrackingGateTest, OpensAsTheSceneIsCreatedAndRemovesItsPopup)
{
    Load(R"(import Monetization
            ATTInitializer { popup: prompt; ATTPopup { id: prompt; objectName: "Prompt"; visible: false } })");
    // The status is already set when Load returns, before any frame is advanced.
    EXPECT_EQ(ATTInitializer::Status(), ATT::ATTStatus::Allowed);
    FrameLoop::Advance(0.1s);
    // The popup has to be gone from the scene and not just hidden, as it was invisible from the
    // start.
    EXPECT_EQ(Named("Prompt"), nullptr);
}

}
