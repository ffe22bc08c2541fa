#include "engine/storage/Preferences.h"
#include "monetization/ads/MockAdService.h"
#include "monetization/purchasing/InAppPurchasingService.h"
#include "monetization/purchasing/Receipts.h"
#include "support/FullDisk.h"
#include "support/StandInTest.h"
#include "support/TempFolder.h"

#include <cstdlib>

using namespace Corvana::Framework;
using namespace Engine;
using Sdk::ProductType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

struct Tracker : IPurchasingAnalyticsTracker
{
    void TrackPurchase(IPurchaseAnalyticsProperties& purchase) override
    {
        // Throws before anything is recorded, so a broken tracker keeps no purchase.
        if (broken)
            throw std::runtime_error("broken tracker");
        purchases.push_back(purchase);
    }
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& failure) override
    {
        failures.push_back(failure.ProductID + "/" + failure.Location + "/" + failure.Reason);
    }
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& trial) override
    {
        trials.push_back(trial.ProductID);
    }
    void AddPurchasesCount(int added) override { count += added; }

    bool broken = false;
    std::vector<PurchaseAnalyticsProperties> purchases;
    std::vector<std::string> failures;
    std::vector<std::string> trials;
    int count = 0;
};

/// Pays 100 coins for any product, saving as it goes, as the game's own writes do.
class Shop : public InAppPurchasingService
{
public:
    Shop(IAdService* ads, Tracker* tracker) : InAppPurchasingService(ads, tracker)
    {
        // One product of each type, because they behave differently: coins can be bought again and
        // again, the offer only once, and the club runs out.
        AddProduct("coins", ProductType::Consumable, 2.49);
        AddProduct("offer", ProductType::NonConsumable, 6.99);
        AddProduct("club", ProductType::Subscription, 9.99);
    }

    // While this is false, a paid purchase is held back: it stays with the store and no coins are
    // given.
    bool open = true;
    int repeated = 0;
    // Runs when the coins are saved but the service has not yet regained control. Kill at this
    // point leaves goods that are paid out and a transaction that is still open.
    std::function<void()> whileCrediting;

private:
    bool ReadyToCredit() const override { return open; }

    void OnPurchaseSucceeded(const Sdk::StoreProduct&, PurchaseDelivery delivery) override
    {
        // A repeated delivery is counted but gives no coins. The cast allows counting and
        // returning in one statement of a void method.
        if (delivery == PurchaseDelivery::Repeated)
            return void(++repeated);
        Preferences::SetInt("coins", Preferences::GetInt("coins") + 100);
        Preferences::Save();
        if (whileCrediting)
            whileCrediting();
    }
};

class PurchasingTest : public Testing::StandInTest
{
protected:
    // The members below are constructed before this body runs, so the folder, tracker and ads are
    // ready for Launch.
    PurchasingTest() { Launch(); }
    ~PurchasingTest() override { CloseStorage(); }

    /// A new run on the same files. The store is not started yet.
    void Launch()
    {
        shop.reset();
        CloseStorage();
        OpenStorage(folder.Path());
        // The store's records lie apart from the game's preferences, which lets a test wipe one
        // and keep the other.
        Sdk::Local::StandIns::Install(folder / "services");
        shop.emplace(&ads, &tracker);
    }

    void Start()
    {
        shop->Initialize();
        Advance(1);
    }

    void Restart()
    {
        Launch();
        Start();
    }

    void OpenSheet(const std::string& productId)
    {
        ASSERT_TRUE(shop->BuyProduct(productId, "Shop"));
        // Gives the sheet time to open; the player's choice is made on the Store afterwards.
        Advance(0.1);
    }

    void Buy(const std::string& productId)
    {
        OpenSheet(productId);
        Store().Buy();
        Advance(1);
    }

    /// Runs `story` in a process of its own, which it ends by `Kill`, and then starts again on what that left.
    void RunUntilKilled(const std::function<void()>& story)
    {
        // Closed here so that the child can open the files itself. Everything the story changes in
        // memory, such as the tracker's lists or the shop's flags, is lost with the child, and
        // only the files reach the Restart below.
        CloseStorage();
        EXPECT_EXIT((Restart(), story()), testing::ExitedWithCode(9), "");
        Restart();
    }

    // Ends the process without destructors or exit handlers, so nothing gets saved on the way out.
    // The exit code 9 tells this end from a crash or a normal return.
    static void Kill() { std::_Exit(9); }
    static Sdk::Local::Store& Store() { return Sdks().Store; }
    static int Coins() { return Preferences::GetInt("coins"); }
    static auto& Outstanding() { return Store().Book().Transactions(); }

    Testing::TempFolder folder;
    Tracker tracker;
    Ads::Mock::MockAdService ads;
    std::optional<Shop> shop;
};

TEST_F(PurchasingTest, APurchaseIsCreditedTrackedAndConsumed)
{
    Start();
    // Has to be set before the sheet opens, as the account id is handed to the store with the
    // purchase.
    shop->StoreProfileIdGetter = [] { return "player"; };
    EXPECT_EQ(shop->GetProduct("coins")->Metadata->LocalizedPriceString, "$2.49");
    OpenSheet("coins");
    EXPECT_TRUE(Application::IsPaused());
    // Paying pauses the application like leaving it does, so the return from the sheet has to
    // reset the interstitial timer.
    EXPECT_TRUE(ads.Interstitial().ResetTimerOnAppUnpaused());
    EXPECT_EQ(Store().ObfuscatedAccountId(), "player");
    Store().Buy();
    EXPECT_FALSE(Application::IsPaused());
    Advance(1);
    Buy("coins");

    EXPECT_EQ(Coins(), 200);
    EXPECT_THAT(Outstanding(), IsEmpty());
    EXPECT_EQ(Preferences::GetInt("Analytics.HasPaid"), 1);
    EXPECT_EQ(tracker.count, 2);
    ASSERT_EQ(tracker.purchases.size(), 2);
    const auto& first = tracker.purchases[0];
    EXPECT_TRUE(first.IsFirstPayment);
    // Only the first of the two purchases is a first payment.
    EXPECT_FALSE(tracker.purchases[1].IsFirstPayment);
    EXPECT_EQ(first.PriceUsd, 2.49);
    EXPECT_TRUE(first.PurchaseDate);
    EXPECT_EQ(first.PurchaseToken, first.RawPurchaseToken);
    // The token is passed to analytics but must not be written to the log.
    EXPECT_FALSE(log.Contains(first.PurchaseToken));
}

TEST_F(PurchasingTest, AnEarlierVersionsPayerIsNoFirstPayer)
{
    // An older key that also marks a payer. It is set before Start, so the first purchase seen
    // here is not the player's first payment.
    Preferences::SetInt("payer", 1);
    Start();
    Buy("coins");
    EXPECT_FALSE(tracker.purchases.at(0).IsFirstPayment);
}

TEST_F(PurchasingTest, RefusalsAndFailuresGiveNothingAndSayWhy)
{
    Store().Unavailable = {"club"};
    // This test never calls Initialize, yet a second after this refused attempt the shop can open
    // a sheet.
    EXPECT_FALSE(shop->BuyProduct("coins", "Early"));
    Advance(1);
    EXPECT_FALSE(shop->BuyProduct("club", "Menu"));
    EXPECT_FALSE(shop->BuyProduct("nothing", "Menu"));
    // Both ways to leave the sheet must resume the application, give no coins and report their own
    // reason.
    for (const auto refuse : {&Sdk::Local::Store::Cancel, &Sdk::Local::Store::DeclinePayment})
    {
        OpenSheet("coins");
        (Store().*refuse)();
        Advance(0.1);
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Application::IsPaused());
    Buy("offer");
    // A non-consumable is paid for once. The second attempt opens a sheet but ends as
    // DuplicateTransaction, which leaves 100 coins and not 200.
    Buy("offer");

    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(tracker.failures, ElementsAre("coins/Early/Not initialized", "club/Menu/Not purchasing product",
                                              "nothing/Menu/Not purchasing product", "coins/Shop/UserCancelled",
                                              "coins/Shop/PaymentDeclined", "offer/Shop/DuplicateTransaction"));
}

TEST_F(PurchasingTest, TheStoreIsStartedAgainAfterEveryKindOfFailure)
{
    // The services fail for good and must not hold up the store. Configuring and starting fail
    // once each, and the two retries together take more than six but at most seven seconds.
    Store().StartingServices.Failures = Sdk::Local::Script::ALWAYS;
    Store().Configuring.Failures = Store().Starting.Failures = 1;
    shop->Initialize();
    Advance(6);
    EXPECT_FALSE(shop->Initialized());
    Advance(1);
    EXPECT_TRUE(shop->Initialized());
}

TEST_F(PurchasingTest, AKillAtAnyPointPaysExactlyOnce)
{
    // The kill moves forward through one purchase: paid but not delivered, delivered but not
    // credited, credited but not reported back, finishing failed, and all done.
    const std::function<void()> stories[] = {
        [&] { OpenSheet("coins"), Store().Buy(), Kill(); },
        [&] { shop->open = false, Buy("coins"), Kill(); },
        [&] { shop->whileCrediting = Kill, Buy("coins"); },
        [&] { Store().Finishing.Failures = 1, Buy("coins"), Kill(); },
        [&] { Buy("coins"), Kill(); },
    };
    int expected = 0;
    for (const auto& story : stories)
    {
        RunUntilKilled(story);
        // The files carry over from story to story, so the balance grows by exactly 100 each time:
        // 100, 200 and so on up to 500. A lost purchase would fall short and a doubled one would
        // overshoot.
        EXPECT_EQ(Coins(), expected += 100);
        EXPECT_THAT(Outstanding(), IsEmpty());
    }
    EXPECT_THAT(tracker.purchases, IsEmpty()) << "a replayed purchase is not tracked";
}

TEST_F(PurchasingTest, APurchaseIsFinishedOnlyOnceItsGoodsAreSaved)
{
    Start();
    shop->open = false;
    Buy("coins");
    EXPECT_EQ(Coins(), 0);
    {
        // With the disk full the coins are added in memory but cannot be saved. The transaction
        // must stay open, since a kill now would lose the coins and only the store could deliver
        // them again.
        const Testing::FullDisk full;
        shop->open = true;
        Advance(3);
    }
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Store().Finishing.Calls, 0);
    // The disk has room again after the block, and within 1.5 seconds the save is repeated and the
    // purchase finished.
    Advance(1.5);
    EXPECT_THAT(Outstanding(), IsEmpty());
}

TEST_F(PurchasingTest, ABrokenTrackerCostsNoGoods)
{
    tracker.broken = true;
    Start();
    Buy("coins");
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(Outstanding(), IsEmpty());
    // The tracker's exception is expected once; it must not keep the goods from being credited or
    // the transaction from being finished.
    expectedExceptions = 1;
}

TEST_F(PurchasingTest, AnOwnedProductComesBackButPaysOutOnce)
{
    RunUntilKilled([&] { OpenSheet("offer"), Store().Buy(), Kill(); });
    EXPECT_EQ(Coins(), 100);

    for (const bool apple : {false, true})
    {
        // Not even a new installation is paid again.
        Preferences::DeleteAll();
        Launch();
        Store().BehavesLikeApple = apple;
        Start();
        // The Apple-like store brings back owned products only on request, the other one already
        // at the start. Restoring adds one more delivery in both cases, giving 1 and 2. The shop
        // is new in each round, so its count begins at 0.
        EXPECT_EQ(shop->repeated, apple ? 0 : 1);
        shop->RestorePurchases();
        Advance(1);
        EXPECT_EQ(shop->repeated, apple ? 1 : 2);
        // The preferences were wiped, so any coins here would come from a second payout.
        EXPECT_EQ(Coins(), 0);
    }
}

TEST_F(PurchasingTest, ASubscriptionIsActiveUntilItExpires)
{
    Store().Subscription.FreeTrial = true;
    Start();
    EXPECT_FALSE(shop->CheckSubscriptionActive("club"));
    Buy("club");
    EXPECT_THAT(tracker.trials, ElementsAre("club"));

    Restart();
    EXPECT_TRUE(shop->CheckSubscriptionActive("club"));
    Launch();
    // Expiry has to be in place before Start, so this run is launched in two steps instead of
    // through Restart.
    Store().Subscription.Expired = true;
    Start();
    EXPECT_FALSE(shop->CheckSubscriptionActive("club"));
}

TEST_F(PurchasingTest, DamagedReceiptsGiveWhatCanBeReadAndStayOutOfTheLog)
{
    struct Case
    {
        // The receipt as the store would hand it over, the text expected to be read from it, and
        // whether it is taken for a subscription.
        const char* receipt;
        const char* read;
        bool subscription;
    };
    // The cases range from text that is not JSON to a well-formed envelope with an empty payload.
    // Where the payload holds a "json" entry, its text is returned as it stands, even though
    // "secret" is no valid JSON itself.
    for (const Case& damaged : {
             Case{"secret", "", false},
             {R"({"Store": "AppleStore"})", "", false},
             {R"({"Store": "AppleStore", "Payload": "secret"})", "", true},
             {R"({"Store": "Elsewhere", "Payload": "{\"json\": \"secret\"}"})", "secret", false},
             {R"({"Store": "AndroidStore", "Payload": "{\"json\": \"secret\", \"signature\": \"\"}"})", "secret", true},
             {R"({"Store": "AndroidStore", "Payload": "{}"})", "", false},
         })
    {
        PurchaseAnalyticsProperties properties;
        properties.Product.Receipt = damaged.receipt;
        Receipts::ReadInto(properties, Store());
        EXPECT_EQ(properties.Receipt, damaged.read) << damaged.receipt;
        EXPECT_EQ(Receipts::DescribesSubscription(damaged.receipt), damaged.subscription) << damaged.receipt;
    }
    // One error for each of the six receipts, and none of them may quote the content. That is why
    // the unreadable parts all contain the word "secret".
    EXPECT_EQ(log.Errors().size(), 6);
    EXPECT_FALSE(log.Contains("secret"));
}

}
