#include "game/shell/purchases/IAPService.h"

#include "ServicesTest.h"

namespace App
{
namespace
{

using Corvana::Framework::PurchaseDelivery;
using testing::ElementsAre;
using testing::Pair;

using Purchases = ServicesTest;

TEST_F(Purchases, WaitForTheShopAndOwnedOnesComeAgainAsRepeats)
{
    Start();
    IAPService& store = *Services::IAPService();
    EXPECT_FALSE(store.CheckProductIsAvailable("bingo_vip"));
    EXPECT_FALSE(store.BuyProduct("bingo_vip", "ShopPopup"));
    EXPECT_TRUE(store.CheckProductIsAvailable("bingo_offer2"));
    ASSERT_TRUE(store.BuyProduct("bingo_offer2", "ShopPopup"));
    Play("wait TestPurchase/Buy\ntap TestPurchase/Buy\nadvance 5");

    std::vector<std::pair<std::string, PurchaseDelivery>> deliveries;
    // The purchase was confirmed five seconds before anything listens here, yet its delivery must
    // still arrive as First.
    store.OnDelivered.Add(scope,
                          [&](const std::string& sku, PurchaseDelivery how) { deliveries.emplace_back(sku, how); });
    Play("advance 1");
    // Restoring brings the owned product again, and the listener has to be able to tell this
    // Repeated delivery from a new purchase.
    store.RestorePurchases();
    Play("advance 1");
    EXPECT_THAT(deliveries, ElementsAre(Pair("bingo_offer2", PurchaseDelivery::First),
                                        Pair("bingo_offer2", PurchaseDelivery::Repeated)));
}

TEST_F(Purchases, TheDebugSwitchMakesEverythingConsumableForOneStart)
{
    Start("set debugConsumeIAPs 1");
    EXPECT_THAT(Sdks().Store.Products(),
                testing::AllOf(testing::SizeIs(10),
                               testing::Each(testing::Field(&Sdk::StoreProduct::Type, Sdk::ProductType::Consumable))));
    // The start uses the switch up by setting it back to 0, so the next start sees the ordinary
    // product types.
    Play("expect debugConsumeIAPs 0");
}

TEST_F(Purchases, ARowShowsItsCoinsAndTheStoresPriceAndBuys)
{
    Start();
    QQuickItem* row = Load(R"(ShopItem { sku: "bingo_coins_2500" })");
    Play("advance 0.1");
    EXPECT_EQ(row->property("amountText"), "+2500");
    EXPECT_EQ(row->property("priceText"), "4.99 USD");
    // Calls the button's handler by name, which needs no tap or layout. The store's offer then
    // proves that the row passed on its own sku.
    QMetaObject::invokeMethod(row, "OnButtonPressed");
    Play("wait TestPurchase/Buy");
    EXPECT_EQ(Sdks().Store.Offered().Id, "bingo_coins_2500");
}

}
}
