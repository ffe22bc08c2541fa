/*
 * Runs the analytics hub with its five real modules and checks what each service receives for the
 * same call. `Launch` sets up and registers the modules before the hub starts, and
 * `LaunchAndSettle` also opens the tracking gate, gives consent and delivers a configuration. The
 * tests then call the hub, use `Sent` to collect what went out, and inspect single entries. They
 * cover when services may start, which service takes which call, and how levels, ads and purchases
 * are written for each. On teardown each test also checks that no exception was logged and no
 * confidential text got out.
 */
#include "AnalyticsTest.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/BasicAnalyticsTracker.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"
#include "monetization/analytics/app/AppAnalyticsTracker.h"
#include "monetization/analytics/attribution/AttributionTracker.h"
#include "monetization/analytics/game/AnalyticsSdkFacade.h"
#include "monetization/analytics/game/GameAnalyticsTracker.h"
#include "monetization/analytics/product/ProductAnalyticsTracker.h"
#include "monetization/analytics/social/SocialAppEventsTracker.h"
#include "support/FakeConfig.h"

namespace Corvana::Framework
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;
using enum AdFormat;

/// The hub with the five modules, as the game sets them up.
class FanOut : public AnalyticsTest
{
protected:
    // Tokens are set before the attribution tracker is initialized, and the modules registered
    // here are in place before the hub is initialized, so that its first event can reach them.
    // Only the product module has a configuration key, so only it can be switched off remotely
    // under a key of its own.
    void Launch()
    {
        const auto attribution = std::make_shared<AttributionTracker>();
        attribution->SetPurchaseToken("bought");
        attribution->SetLevelStartToken("starts");
        attribution->SetLevelFinishToken("finish");
        attribution->SetTestsActivationToken("decide");
        attribution->SetAdLoadedToken("loaded");
        // The numbers are milestones: the token goes out for a rewarded ad counted as 10, and the
        // one below for level 12.
        attribution->RewardedAdsCountTokens()[10] = "tenads";
        attribution->LevelsStartedCountTokens()[12] = "twelve";
        attribution->Initialize("SECRET");

        hub.RegisterTracker(std::make_shared<ProductAnalyticsTracker>("SECRET", false), "use_product_analytics");
        hub.RegisterTracker(attribution);
        hub.RegisterTracker(std::make_shared<SocialAppEventsTracker>());
        hub.RegisterTracker(std::make_shared<AppAnalyticsTracker>());
        AnalyticsSdkFacade::Init();
        hub.RegisterTracker(std::make_shared<GameAnalyticsTracker>(true));
        hub.Initialize(config);
        AppAnalyticsFacade::Init();
    }

    // The closing `Sent` drains what the start itself wrote, so that the next one in the test
    // shows only the effects of the test's own calls.
    void LaunchAndSettle()
    {
        Launch();
        OpenGate();
        hub.TrackConsentStatus(ConsentStatus::Obtained);
        config.Deliver({{"test_name", "spring"}});
        Sent();
    }

    // These checks run for every test of this fixture, while the hub, the log and the journal are
    // still alive. A test that provokes a failure must therefore expect it to be logged as
    // something other than an exception.
    ~FanOut() override
    {
        EXPECT_THAT(log.Exceptions(), IsEmpty());
        EXPECT_FALSE(log.Contains("SECRET"));
        EXPECT_THAT(Json(sdks.Journal->Read()).dump(), Not(testing::HasSubstr("SECRET")));
    }

    Testing::FakeConfig config;
    BasicAnalyticsTracker hub;
};

TEST_F(FanOut, AFirstLaunchReachesEachServiceWhenItMay)
{
    sdks.Attribution->DeferredDeeplink = "bingo://gift";
    Launch();
    // Before configuration and consent arrive, just these two services write anything. The product
    // and attribution modules hold their events back, and the steps below release them one after
    // the other.
    EXPECT_THAT(Sent(),
                UnorderedElementsAreArray({"game analytics: user property BuildTarget",
                                           "game analytics: event App started", "social app events: activation"}));

    // The configuration releases the product module, which now sends its session and the "App
    // started" event from the launch.
    config.Deliver({{"test_name", "spring"}});
    EXPECT_THAT(Sent(PRODUCT), IsSupersetOf({"session", "event App started", "user property testName"}));
    // All counters start from zero, so a first launch has count 0, session 0 and day 0.
    EXPECT_THAT(Event(PRODUCT, "App started"),
                Has(R"({"count": 0, "session": 0, "day": 0, "Location": "Root", "_event_type_": "App started"})"));

    OpenGate();
    FrameLoop::Advance(1s);
    // The filter limits only the returned labels. The entries of the other services are still
    // collected, and the next two checks read them.
    EXPECT_THAT(Sent(ATTRIBUTION), IsEmpty()) << "nothing is attributed before consent is known";
    EXPECT_THAT(Event(PRODUCT, "TutorialDecide"), Has(R"({"test_name": "spring"})"));
    // Checks two things: a lookup that finds no event fails the test, and the null shows that the
    // event has no properties.
    EXPECT_EQ(Event(APP, "TutorialDecide"), nullptr);

    // Any answer about consent releases attribution, even `Required`, which is passed on as
    // refusal: zeros in the sharing entry and false for app analytics. The held "decide" event
    // follows the session, and sharing comes last.
    hub.TrackConsentStatus(ConsentStatus::Required);
    EXPECT_THAT(Sent(ATTRIBUTION), ElementsAre("session", "event decide", "sharing"));
    EXPECT_THAT(Entry(ATTRIBUTION, "sharing")["partners"].front(),
                Has(R"({"eea": "0", "ad_personalization": "0", "ad_user_data": "0"})"));
    EXPECT_THAT(Entry(APP, "consent"), Has(R"({"analyticsStorage": false, "adPersonalization": false})"));
    EXPECT_EQ(Entry(PRODUCT, "user property attribution_Network")["value"], "Organic");
    EXPECT_EQ(Entry(PRODUCT, "user property attribution_deeplink")["value"], "bingo://gift");
    // The attribution record travels as JSON text inside a property, so it is parsed a second
    // time.
    EXPECT_THAT(Json::parse(Event(PRODUCT, "Attribution").value("attribution_json", "")),
                Has(R"({"Network": "Organic", "Campaign": null})"));
    EXPECT_TRUE(log.Contains("No modifiable parameter specified")) << "the configuration is told too";
}

TEST_F(FanOut, TheConfigurationCanKeepProductAnalyticsOffline)
{
    // The "App started" event of the launch is already waiting in the product module when the
    // configuration says no. The empty list below shows that it is discarded along with the later
    // "App ready".
    Launch();
    config.Deliver({{"use_product_analytics", false}});
    hub.TrackAppReady();
    EXPECT_THAT(Sent(PRODUCT), IsEmpty());
    EXPECT_THAT(Event(GAME, "App ready"), Has(R"({"session": "0"})"));
    // The default of -1 tells a stored 0 from a setting that was not written at all.
    EXPECT_EQ(Engine::Preferences::GetInt("ProductAnalyticsTrackingEnabled", -1), 0);
}

// The cases share one hub and run in order, so earlier ones affect later ones. The first banner
// load gives "Ad available" and the attribution token, while the second gives only the
// per-impression event. Likewise a rewarded ad counted as 10 hits the "tenads" milestone and the
// one counted as 11 does not. Moving, adding or removing a case can change what its neighbours
// should expect.
TEST_F(FanOut, EachCallReachesExactlyTheServicesThatTakeIt)
{
    LaunchAndSettle();
    // Plain events and user properties go to product and game analytics under the same label, so
    // one helper builds both lines.
    const auto both = [](const std::string& label) {
        return Lines{"product analytics: " + label, "game analytics: " + label};
    };
    const struct
    {
        std::function<void()> call;
        // The full list across all services. An empty one means that the call must reach nobody,
        // as for a lost focus or a loaded ad of an unnamed format.
        Lines expected;
    } cases[] = {
        {[&] { hub.TrackEvent("Bingo collected"); }, both("event Bingo collected")},
        {[&] { hub.TrackPolicyShown(); }, both("event Policy Shown")},
        {[&] { hub.TrackPolicyApproved(); }, both("event Policy Approved")},
        {[&] { hub.TrackPolicyTermsPressed(); }, both("event Policy Terms Pressed")},
        {[&] { hub.TrackStoreReview(); }, both("event Native store review dialog called")},
        {[&] { hub.TrackError("Lost", nullptr, nullptr); }, both("event Error")},
        {[&] { hub.SetUserProperty("skips", 3); }, both("user property skips")},
        {[&] { hub.OnApplicationFocus(false); }, {}},
        {[&] { hub.OnApplicationPause(true); }, both("event Application Paused")},
        {[&] { hub.OnApplicationPause(false); },
         {"product analytics: event Application Unpaused", "game analytics: event Application Unpaused",
          "social app events: activation"}},
        {[&] { hub.SetUserId("77"); },
         {"product analytics: user id", "app analytics: user id", "app analytics: user property vessra_user_id"}},
        {[&] { hub.TrackNotificationReceived({}); },
         {"app analytics: event push_open", "game analytics: event push_open"}},
        {[&] { hub.TrackAdLoaded(AdAnalyticsEventProperties(Ad(Banner))); },
         {"product analytics: event Ad available", "attribution: event loaded", "game analytics: event Ad available",
          "game analytics: event adImpressionLoad"}},
        {[&] { hub.TrackAdLoaded(AdAnalyticsEventProperties(Ad(Banner))); },
         {"game analytics: event adImpressionLoad"}},
        {[&] { hub.TrackAdLoaded(AdAnalyticsEventProperties(Ad(AdFormat(9)))); }, {}},
        {[&] { hub.TrackAdCalled(AdShownAnalyticsEventProperties(Ad(Interstitial))); },
         {"product analytics: event Ad called", "game analytics: event adImpressionShow"}},
        {[&] { hub.TrackAdShown(RewardedAdShownAnalyticsEventProperties(Ad(Rewarded), 10)); },
         {"product analytics: user property rewardAdCount", "product analytics: event Ad shown",
          "attribution: event tenads", "game analytics: event adImpressionOpen"}},
        {[&] { hub.TrackAdShown(RewardedAdShownAnalyticsEventProperties(Ad(Rewarded), 11)); },
         {"product analytics: user property rewardAdCount", "product analytics: event Ad shown",
          "game analytics: event adImpressionOpen"}},
        {[&] { hub.TrackAdClicked(AdAnalyticsEventProperties(Ad(Rewarded))); },
         {"game analytics: event adImpressionClick"}},
        {[&] { hub.TrackAdClosed(AdAnalyticsEventProperties(Ad(Rewarded))); },
         {"game analytics: event adImpressionClose"}},
        {[&] { hub.TrackAdRevenue(Revenue(Rewarded, 0.02)); },
         {"product analytics: add to user property adRevenueRewarded",
          "product analytics: add to user property adRevenue", "product analytics: event Ad revenue",
          "attribution: ad revenue", "app analytics: event REW", "app analytics: event ad_impression",
          "game analytics: ad revenue", "game analytics: event adImpressionComplete"}},
        {[&] { hub.TrackPurchase(Purchase(Sdk::ProductType::Consumable)); },
         {"product analytics: revenue", "attribution: event bought", "game analytics: purchase"}},
        {[&] { hub.TrackPurchase(Purchase(Sdk::ProductType::Subscription)); },
         {"product analytics: revenue", "product analytics: event Subscription Activation", "attribution: subscription",
          "game analytics: purchase", "game analytics: event Subscription Activation"}},
        {[&] { hub.TrackPurchaseFailed({}); },
         {"product analytics: event Purchase Failed", "app analytics: event Purchase Failed",
          "game analytics: event Purchase Failed"}},
        {[&] { hub.TrackStartSubscriptionTrial({}); },
         {"product analytics: event Start Subscription Trial", "social app events: event StartTrial",
          "app analytics: event Start Subscription Trial", "game analytics: event Start Subscription Trial"}},
        {[&] { hub.AddPurchasesCount(1); }, {"product analytics: add to user property purchases"}},
    };
    for (const auto& [call, expected] : cases)
    {
        call();
        // `Sent` also drains, so each case sees just its own entries. The order between services
        // is free, but an extra, absent or repeated entry fails.
        EXPECT_THAT(Sent(), UnorderedElementsAreArray(expected));
    }
}

TEST_F(FanOut, LevelsGoOutTypedAndByName)
{
    LaunchAndSettle();
    // Needed further down, where the completed level carries this id in its partner parameters.
    hub.SetUserId("77");

    LevelStartedAnalyticsProperties started;
    // The milestone token is found by level number, not by how many levels were started: this is
    // the first start in the test, yet the token stored under 12 goes out.
    started.LevelNumber = 12;
    // Mixed types show the difference between services. Product analytics keeps 12 and true as
    // they are, while game analytics gets the texts "12", "0.35" and "True".
    started.CustomProperties = {{"luck", 0.35f}, {"charm", true}};
    hub.TrackLevelStarted("Game start", started);
    EXPECT_THAT(Sent(ATTRIBUTION), ElementsAre("event starts", "event twelve"));
    // Compares the whole text, so that keys without a value must be present as null and no other
    // key may appear.
    EXPECT_EQ(Event(ATTRIBUTION, "starts").dump(), R"({"level_id":"12","level_name":null,"level_line":null})");
    EXPECT_THAT(Event(PRODUCT, "Game start"), Has(R"({"level": 12, "levelName": "Level12", "charm": true})"));
    EXPECT_THAT(Event(GAME, "Game start"), Has(R"({"level": "12", "luck": "0.35", "charm": "True"})"));
    EXPECT_THAT(Entry(GAME, "progression"),
                Has(R"({"kind": "started", "environment": "Levels", "stage": "Level 12"})"));
    // Tracking changes the caller's record, so a record used for a second level would start with
    // the keys of the first.
    EXPECT_THAT(started.CustomProperties, Has(R"({"level": 12, "levelName": "Level12", "charm": true})"))
        << "the level's keys go into the record's own map";

    LevelCompletedAnalyticsProperties completed;
    completed.LevelNumber = 7;
    // The fraction is cut off, not rounded: 12.9 seconds are reported as 12.
    completed.LevelTime = 12.9s;
    hub.TrackLevelCompleted(completed);
    Sent();
    EXPECT_THAT(Event(PRODUCT, "Level Finish"), Has(R"({"time": 12, "reason": "WIN", "max_level": 7})"));
    EXPECT_THAT(Event(ATTRIBUTION, "finish"), Has(R"({"level_time": "12", "level_result": "win"})"));
    // The level number is padded to four digits here, so 7 becomes "0007".
    EXPECT_THAT(Entry(ATTRIBUTION, "event finish"), Has(R"({"partner": {"level_complete": "0007", "user_id": "77"}})"));
    // The highest level counts completed levels. Level 12 was started above, but completing level
    // 7 gives a maximum of 7.
    EXPECT_THAT(Entry(ATTRIBUTION, "event finish")["global"], Has(R"({"session_id": "0", "max_level": "7"})"));
    EXPECT_THAT(completed.CustomProperties, Has(R"({"level": 7, "levelName": "Level7", "time": 12, "reason": "WIN"})"));

    LevelFailedAnalyticsProperties failed;
    failed.LevelNumber = 8;
    hub.TrackLevelFailed(failed);
    Sent();
    // Failing level 8 does not raise the maximum, which stays at 7.
    EXPECT_THAT(Event(PRODUCT, "Level Finish"), Has(R"({"reason": "LOSE", "max_level": 7})"));
    // The partner object must be exactly empty, so a failed level passes on neither the level nor
    // the user id.
    EXPECT_THAT(Entry(ATTRIBUTION, "event finish"), Has(R"({"partner": {}})"));
    EXPECT_THAT(Entry(GAME, "progression"), Has(R"({"kind": "failed"})"));
    EXPECT_THAT(failed.CustomProperties, Has(R"({"level": 8, "reason": "LOSE"})"));
}

TEST_F(FanOut, AdsCarryTheirTimesCountsAndRevenue)
{
    // Stored before the launch, as if left by earlier runs. The counts below continue from them: 4
    // + 1 gives an eventCount of 5, 2 + 1 gives an adTypeCount of 3, and 2 + 5 + 1 over both
    // formats gives an adCount of 8.
    Engine::Preferences::SetInt("Analytics.AdLoadedCountRewarded", 4);
    Engine::Preferences::SetInt("Analitycs.GameAnalytics.adRewardedCount", 2);
    Engine::Preferences::SetInt("Analitycs.GameAnalytics.adBannerCount", 5);
    LaunchAndSettle();

    hub.TrackAdCalled(AdShownAnalyticsEventProperties(Ad(Rewarded)));
    hub.TrackAdSdkInitialized();
    // Gives the times something to show: about 2 seconds since the ad SDK started, and a playtime
    // that begins with 00:00:02.
    FrameLoop::Step(2s);
    hub.TrackAdLoaded(AdAnalyticsEventProperties(Ad(Rewarded)));
    hub.TrackAdRevenue(Revenue(Rewarded, 0.02));
    // One drain for all the calls above, so that the lookups below can find the entries of each of
    // them.
    Sent();

    // Each service spells the ad format its own way. For this one ad the expected texts are
    // "REWARDED", "rewarded", "Rewarded", "rewarded_video" and "reward", so they can't be shared
    // between checks.
    EXPECT_THAT(Event(PRODUCT, "Ad called"),
                Has(R"({"type": "REWARDED", "location": "menu", "ad_placement": "menu"})"));
    EXPECT_THAT(Event(GAME, "adImpressionShow"),
                Has(R"({"Status": "Show", "type": "rewarded", "adCount": "8", "adTypeCount": "3"})"))
        << "the stored counts hold even before the ad SDK has reported";
    EXPECT_FALSE(Event(GAME, "adImpressionShow").contains("revenue"));
    EXPECT_THAT(Event(GAME, "adImpressionComplete").value("playtime", ""),
                testing::MatchesRegex("00:00:02\\.[0-9]{7}"));

    EXPECT_THAT(Event(PRODUCT, "Ad available"), Has(R"({"type": "REWARDED", "eventCount": 5})"));
    // This value is a number with a fraction, hence the tolerance; attribution gets its time as
    // text in whole seconds.
    EXPECT_NEAR(Event(PRODUCT, "Ad available").value("time_from_sdk_init", 0.0), 2, 0.001);
    EXPECT_THAT(Event(GAME, "Ad available"), Has(R"({"eventCount": "5"})"));
    EXPECT_THAT(Event(ATTRIBUTION, "loaded"), Has(R"({"type": "Rewarded", "time_from_session_start": "2"})"));

    EXPECT_THAT(Event(PRODUCT, "Ad revenue"), Has(R"({"adFormat": "Rewarded", "revenue": 0.02, "location": "menu",
        "networkName": "Network", "adUnitIdentifier": "unit", "placement": "menu", "countryCode": "DE"})"));
    EXPECT_THAT(Entry(ATTRIBUTION, "ad revenue"), Has(R"({"revenue": 0.02, "currency": "USD", "network": "Network",
        "placement": "menu", "unit": "rewarded_video"})"));
    EXPECT_THAT(Event(APP, "ad_impression"), Has(R"({"ad_platform": "Mediation", "ad_source": "Network",
        "ad_unit_name": "unit", "ad_format": "Rewarded", "currency": "USD", "value": 0.02})"));
    EXPECT_THAT(Entry(GAME, "ad revenue"),
                Has(R"({"type": "reward", "provider": "Network", "ad": "unit", "location": "menu"})"));

    // The value 9 has no named format. An ad called with it is still reported, whereas a loaded
    // one is dropped, as the table of calls above shows.
    hub.TrackAdCalled(AdShownAnalyticsEventProperties(Ad(AdFormat(9))));
    Sent();
    EXPECT_THAT(Event(PRODUCT, "Ad called"), Has(R"({"location": "menu", "ad_placement": "menu"})"));
    EXPECT_FALSE(Event(PRODUCT, "Ad called").contains("type")) << "a format without a name goes without a type";
}

TEST_F(FanOut, PurchasesCarryTheirPricesAndOrders)
{
    LaunchAndSettle();
    // Lookups give the last match, so the shared "revenue" and "purchase" entries checked below
    // are those of the subscription. The consumable shows up under "event bought".
    hub.TrackPurchase(Purchase(Sdk::ProductType::Consumable));
    hub.TrackPurchase(Purchase(Sdk::ProductType::Subscription));
    Sent();
    // The price of 2.99 is the one in US dollars. The local price comes from the micros: 2,500,000
    // / 1,000,000 = 2.5.
    EXPECT_THAT(Entry(PRODUCT, "revenue"), Has(R"({"product": "store.coins", "quantity": 1, "price": 2.99,
        "type": "purchase", "signed": true, "properties": {"id": "coins", "storeSpecificId": "store.coins",
        "isoCurrencyCode": "EUR", "localizedPrice": 2.5, "localizedPriceString": "2,50 €"}})"));
    // Game analytics gets the local price with its currency, not the dollar price.
    EXPECT_THAT(Entry(GAME, "purchase"),
                Has(R"({"currency": "EUR", "price": 2.5, "item": "coins", "category": "purchase"})"));
    // Two ids are in play: "transaction" is the product's own tx1, while "transaction_id" is the
    // orderId read from the receipt. The purchase token is replaced by a fixed text.
    EXPECT_THAT(Entry(ATTRIBUTION, "event bought"), Has(R"json({"revenue": 2.5, "currency": "EUR", "transaction": "tx1",
        "properties": {"product_id": "coins", "transaction_id": "order1", "is_first_payment": "1",
        "purchase_token": "(withheld)"}})json"));
    // Subscriptions go out as text, with the price left in micros and the purchase date in
    // milliseconds since 1970.
    EXPECT_THAT(
        Entry(ATTRIBUTION, "subscription"),
        Has(R"({"priceMicros": "2500000", "sku": "coins", "order": "order1", "purchaseTime": "1700000000123"})"));

    PurchaseAnalyticsProperties unreadable = Purchase(Sdk::ProductType::Consumable);
    // An unclosed array can't be parsed, so no order id is found and the product's transaction id
    // tx1 takes its place. The purchase is still sent.
    unreadable.Receipt = "[1";
    hub.TrackPurchase(unreadable);
    Sent();
    EXPECT_THAT(Event(ATTRIBUTION, "bought"), Has(R"({"transaction_id": "tx1"})"));
    EXPECT_TRUE(log.Contains("Invalid receipt JSON"));
}

TEST_F(FanOut, SwitchedOffGameAnalyticsStillTakesRevenueAndProgression)
{
    LaunchAndSettle();
    // Switching off stops named events and the purchase entry. The ad's "adImpressionComplete" is
    // gone from the list below, but its revenue still goes out.
    hub.SetEnabled(false);
    hub.TrackPurchase(Purchase(Sdk::ProductType::Consumable));
    hub.TrackAdRevenue(Revenue(Banner, 0.01));
    hub.TrackLevelStarted(LevelStartedAnalyticsProperties());
    hub.SetUserProperty("rooms", Json{{"first", 2}});
    EXPECT_THAT(Sent(GAME), ElementsAre("ad revenue", "progression", "user property rooms"));
    // An object as a user property reaches this service as its JSON text, not as a nested object.
    EXPECT_EQ(Entry(GAME, "user property rooms")["value"], R"({"first":2})");
}

}
}
