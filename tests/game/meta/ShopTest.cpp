/*
 * Plays purchases and special offers through the running game and checks what the player then
 * holds, which popups show and which events go out. OpenOffer starts a returning player with an
 * offer's popup open, and Buy pays through the TestPurchase dialog. The player's data is one
 * shared object that keeps its values between steps, so the tests compare Goods from before and
 * after a purchase and reset the flags they check.
 */
#include "game/meta/offers/SpecialOfferController.h"
#include "game/meta/shop/ShopController.h"
#include "game/round/MenuFixture.h"
#include "sdk/Installed.h"
#include "sdk/local/Store.h"

#include <fmt/format.h>

#include <cmath>
#include <tuple>

namespace App
{
namespace
{

using testing::SizeIs;

class Shop : public MenuFixture
{
protected:
    static constexpr const char* SPECIAL_OFFER = "config offerEnabled true\n config offerLevel 1\n";
    static constexpr const char* SKIPS_OFFER = "config skipsOfferEnabled true\n config skipsOfferAfterRound 0\n";

    /// Opens the menu under an offer's popup.
    void OpenOffer(const std::string& setup, const std::string& popup)
    {
        // Waits for the popup and not for StartButton as OpenMenu does, since the popup comes up
        // over the menu. The setup runs after the fixture's own lines, so it can switch on an
        // offer that they switched off.
        Play("set PolicyApproved 1\n set Persistent_bingoPoints 1\n" + setup + "\n wait " + popup + "/BuyButton");
    }

    void Buy(const std::string& sku)
    {
        Menu().BuyIAP(sku, "Test");
        Play("wait TestPurchase/Buy\n tap TestPurchase/Buy\n advance 1");
    }

    static auto Goods()
    {
        return std::tuple(Player().coins.Value(), Player().skips.Value(), Player().luckyCharmCount.Value());
    }

    static Sdk::Local::Store& Store() { return static_cast<Sdk::Local::Store&>(Sdk::Get<Sdk::IStore>()); }

    /// The popup that opens by itself at the start shows the built-in prices, as the store has yet to name its own;
    /// the one that the offer button opens shows the store's. The button shows the popup's discount.
    void ExpectTheDiscountToAgreeWithEachPrice(const char* setup, const char* popup)
    {
        OpenOffer(setup, popup);
        ExpectTheDiscountToAgreeWithThePrices();
        const int discount = Engine::Popups::Topmost()->property("discount").toInt();
        // The discount has to be read before this step, because back closes the popup that it is
        // read from.
        Play("back\n wait OfferButton");
        EXPECT_EQ(SpecialOfferController::Instance()->property("discount").toInt(), discount);
        Play(fmt::format("tap OfferButton\n wait {}/BuyButton", popup));
        ExpectTheDiscountToAgreeWithThePrices();
    }

    /// The open offer's discount is the share of its old price that the new one saves, to the whole percent.
    static void ExpectTheDiscountToAgreeWithThePrices()
    {
        const Engine::Popup& offer = *Engine::Popups::Topmost();
        // Takes the text before the first space, so "9.98 USD" gives 998. The rounding matters
        // because 9.98 has no exact binary form, and a plain cast could lose a cent.
        const auto cents = [&](const char* property) {
            return std::lround(offer.property(property).toString().section(' ', 0, 0).toDouble() * 100);
        };
        const long price = cents("priceText");
        const long before = cents("oldPriceText");
        // Leaves the function when there is no saving to measure, which also keeps an old price of
        // zero out of the division below.
        ASSERT_GT(before, price) << offer.property("oldPriceText").toString().toStdString();
        // With 9.98 before and 5.99 now, the saving is 399 of 998 cents, or 39.98 percent, which
        // must show as 40.
        EXPECT_EQ(std::lround(100.0 * static_cast<double>(before - price) / static_cast<double>(before)),
                  offer.property("discount").toInt())
            << offer.property("priceText").toString().toStdString() << " against "
            << offer.property("oldPriceText").toString().toStdString();
    }
};

TEST_F(Shop, EachProductGivesExactlyItsGoodsAndARestoreOnlyRemovesAds)
{
    OpenMenu("config offerRewardCoins 777\n config offerRewardLuckyCharms 3");
    const struct
    {
        const char* Sku;
        int Coins, Skips, Charms;
        bool NoAds;
    } products[] = {
        {"bingo_disableads", 0, 0, 0, true},     {"bingo_coins_1000", 1000, 0, 0, false},
        {"bingo_coins_2500", 2500, 0, 0, false}, {"bingo_coins_5000", 5000, 0, 0, true},
        {"bingo_offer", 777, 0, 3, true},        {"bingo_offer2", 0, 15, 0, true},
        {"bingo_offer3", 0, 15, 0, true},        {"bingo_skips_15", 0, 15, 0, false},
        {"bingo_skips_40", 0, 40, 0, false},     {"bingo_skips_125", 0, 125, 0, true},
    };
    for (const auto& product : products)
    {
        SCOPED_TRACE(product.Sku);
        // Both flags would otherwise carry over from the row before and hide a product that sets
        // one wrongly or not at all.
        Player().noAds.SetValue(false);
        Player().hasPaid.SetValue(0);
        const auto [coins, skips, charms] = Goods();
        Buy(product.Sku);
        EXPECT_EQ(Goods(), std::tuple(coins + product.Coins, skips + product.Skips, charms + product.Charms));
        EXPECT_EQ(Player().noAds.Value(), product.NoAds);
        EXPECT_EQ(Player().hasPaid.Value(), 1);
    }

    const auto bought = Goods();
    // Cleared so that the restore has something to bring back. The goods must not be paid a second
    // time.
    Player().noAds.SetValue(false);
    ShopController::RestorePurchasesClickHandler();
    Play("advance 1");
    EXPECT_EQ(Goods(), bought);
    EXPECT_TRUE(Player().noAds.Value());
    // Five of the ten products hold skips (15, 15, 15, 40 and 125), and the restore must not add a
    // sixth event.
    EXPECT_THAT(Events("Skips increased"), SizeIs(5));
}

TEST_F(Shop, TheGiftOfSkipsComesOnceAndEndsTheSaleOfThem)
{
    // The fixture's Persistent_skipsFree of 1 keeps the gift away, so it is set back to 0 here. A
    // totalGamesCount of 2 is still one short of what brings the gift.
    OpenOffer(std::string(SKIPS_OFFER) + "set Persistent_skipsFree 0\n set Persistent_totalGamesCount 2",
              "RemoveAdsPopup");
    Play("back\n wait OfferButton");
    Menu().Show();
    Play("advance 1\n expect-hidden SkipsRewardPopup");

    Player().totalGamesCount.SetValue(3);
    // Two shows with no step between them must still give 5 skips and not 10.
    Menu().Show();
    Menu().Show();
    Play("wait SkipsRewardPopup/Take\n tap Take\n wait RemoveAdsButton 5\n expect-hidden OfferButton");
    EXPECT_EQ(Player().skips.Value(), 5);

    Player().skips.SetValue(0);
    Menu().Show();
    Play("advance 1\n expect-hidden SkipsRewardPopup");
    EXPECT_THAT(Events("Skips increased"), SizeIs(1));
}

TEST_F(Shop, TheSkipsOfferSavesWhatItsDiscountSays)
{
    ExpectTheDiscountToAgreeWithEachPrice(SKIPS_OFFER, "RemoveAdsPopup");
}

TEST_F(Shop, TheSpecialOfferSavesWhatItsDiscountSays)
{
    ExpectTheDiscountToAgreeWithEachPrice(SPECIAL_OFFER, "SpecialOfferPopup");
}

TEST_F(Shop, WithoutTheStoreOffersShowListPrices)
{
    OpenOffer(std::string(SPECIAL_OFFER) + "config offerDiscount 40", "SpecialOfferPopup");
    // The popup is opened a second time to get the store's prices. At 40 percent off, 5.99 leads
    // back to 5.99 / 0.6, or 9.98.
    Play("back\n advance 2\n tap OfferButton\n wait-text \"9.98 USD\" 5\n back\n wait OfferButton");
    // Without the store's entry the popup falls back to 10.00 and 5.99, a saving of 40.1 percent
    // that still agrees with the discount of 40.
    Store().Unavailable = {"bingo_offer"};
    Play("tap OfferButton\n wait-text \"10.00 USD\" 5\n expect-text \"5.99 USD\"");
    EXPECT_EQ(ShopController::GetProductPrice("bingo_offer").Text, "5.99 USD");
    EXPECT_EQ(ShopController::GetProductPrice("bingo_vip").Text, std::nullopt);
}

TEST_F(Shop, AWholeDiscountShowsNoOldPriceAndCharmsThatAreOffAreNotGiven)
{
    // At 100 percent no old price can be worked back from the new one, as the divisor that is 0.6
    // at 40 percent would be zero.
    OpenOffer(std::string(SPECIAL_OFFER) + "config offerDiscount 100\n config luckyCharmEnabled false",
              "SpecialOfferPopup");
    Play("expect-hidden OldPrice\n expect-hidden CloversReward");
    const auto [coins, skips, charms] = Goods();
    Buy("bingo_offer");
    EXPECT_EQ(Goods(), std::tuple(coins + 3000, skips, charms));
}

TEST_F(Shop, AnOfferThatRunsOutWhileItIsOpenLeavesTheMenu)
{
    OpenOffer(std::string(SPECIAL_OFFER) + "config offerDuration 4", "SpecialOfferPopup");
    // The time that passes outlasts the duration, yet the open popup stays and holds its countdown
    // at one second. After it is closed, RemoveAdsButton stands where the offer's button was.
    Play("advance 6\n expect-text 00:00:01\n back\n wait RemoveAdsButton 5\n expect-hidden OfferButton");
}

TEST_F(Shop, AnOfferThatWaitsItsTurnIsDroppedWhenThePlayerPays)
{
    OpenOffer(std::string(SPECIAL_OFFER) + "config offerWindowTimeout 0", "SpecialOfferPopup");
    Play("back\n wait ShopButton\n tap ShopButton\n wait ShopPopup");
    SpecialOfferController::Instance()->TryToAutoShowOfferPopup();
    Play("advance 1\n expect-hidden SpecialOfferPopup\n back\n wait SpecialOfferPopup 5");

    Play("back\n wait ShopButton\n tap ShopButton\n wait ShopPopup");
    // The offer waits behind the shop as it did above, but this time a purchase comes before the
    // shop closes and cancels it.
    SpecialOfferController::Instance()->TryToAutoShowOfferPopup();
    Buy("bingo_coins_1000");
    Play("back\n advance 2\n expect-hidden SpecialOfferPopup\n expect-hidden OfferButton");
}

TEST_F(Shop, TheWaitingPopupsCloseOnAPurchase)
{
    OpenMenu("config vip_subscription true");
    Play("tap VipButton\n wait VIPPopup/BuyButton\n tap BuyButton\n tap BuyButton\n advance 1");
    Play("expect-hidden TestPurchase");
    Engine::Popups::Show("PopupIapPreloader");
    Play("wait PopupIapPreloader");
    Buy("bingo_coins_1000");
    EXPECT_FALSE(Engine::Popups::IsAnyVisible());
}

}
}
