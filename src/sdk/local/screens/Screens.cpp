#include "sdk/local/screens/Screens.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "sdk/local/StandIns.h"

namespace Sdk::Local
{

void AddScreensToStage()
{
    Engine::Instantiate("TestScreens", &Engine::Stage::Current().OverlayLayer());
}

double TestAd::Progress() const
{
    return Ads().Progress();
}

int TestAd::SecondsLeft() const
{
    return Ads().SecondsLeft();
}

void TestAd::Click()
{
    Ads().Click();
}

void TestAd::Close()
{
    Ads().Close();
}

void TestAd::OnCreated()
{
    FollowModal(Ads().Screen, [this] { Close(); });
}

FullscreenAds& TestAd::Ads() const
{
    AdMediation& mediation = StandIns::Current().Ads;
    return _rewarded ? mediation.Rewarded() : mediation.Interstitial();
}

bool TestBanner::AtTop() const
{
    return StandIns::Current().Ads.Banner().Position() == BannerPosition::TopCenter;
}

void TestBanner::Click()
{
    StandIns::Current().Ads.Banner().Click();
}

void TestBanner::OnCreated()
{
    Follow(StandIns::Current().Ads.Banner().Screen);
}

void TestConsent::Accept()
{
    StandIns::Current().Consent.Accept();
}

void TestConsent::Decline()
{
    StandIns::Current().Consent.Decline();
}

void TestConsent::OnCreated()
{
    // The question needs an answer, so the back key does nothing.
    FollowModal(StandIns::Current().Consent.Screen, nullptr);
}

QString TestPurchase::ProductId() const
{
    return QString::fromStdString(StandIns::Current().Store.Offered().Id);
}

QString TestPurchase::Price() const
{
    const auto& metadata = StandIns::Current().Store.Offered().Metadata;
    return metadata ? QString::fromStdString(metadata->LocalizedPriceString) : QString();
}

void TestPurchase::Buy()
{
    StandIns::Current().Store.Buy();
}

void TestPurchase::Cancel()
{
    StandIns::Current().Store.Cancel();
}

void TestPurchase::DeclinePayment()
{
    StandIns::Current().Store.DeclinePayment();
}

void TestPurchase::OnCreated()
{
    FollowModal(StandIns::Current().Store.Screen, [this] { Cancel(); });
}

QString TestLogin::FirstName() const
{
    return SocialNetwork::FIRST_NAME;
}

void TestLogin::LogIn()
{
    StandIns::Current().Social.LogIn();
}

void TestLogin::Cancel()
{
    StandIns::Current().Social.Cancel();
}

void TestLogin::OnCreated()
{
    FollowModal(StandIns::Current().Social.Screen, [this] { Cancel(); });
}

void TestReview::Close()
{
    StandIns::Current().Review.Close();
}

void TestReview::OnCreated()
{
    FollowModal(StandIns::Current().Review.Screen, [this] { Close(); });
}

}

#include "moc_Screens.cpp"
