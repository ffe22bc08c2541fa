/*
 * Holds the shop's price list as a table keyed by sku and answers lookups in it. The table is
 * built once during static initialization and is constant from then on, so initializers in other
 * source files must not rely on it being ready.
 */
#include "game/shell/purchases/ShopProductsConfig.h"

#include "engine/core/Console.h"

namespace App
{

namespace
{

// The key is copied from the product's own `Sku`, so the two cannot disagree. If a sku is listed
// twice, the later entry replaces the earlier.
Engine::OrderedMap<std::string, ShopProduct> BySku(std::initializer_list<ShopProduct> products)
{
    Engine::OrderedMap<std::string, ShopProduct> table;
    for (const ShopProduct& product : products)
        table[product.Sku] = product;
    return table;
}

}

// Fields left out keep their defaults of 0 or false, and those given must follow the order of the
// struct. Removing ads does not depend on being non-consumable: the packs of 5000 coins and 125
// skips do it too, yet can be bought again.
const Engine::OrderedMap<std::string, ShopProduct> ShopProductsConfig::SHOP_PRODUCTS = BySku({
    {.Sku = SKU_DISABLE_ADS, .PriceUsd = 4.49, .RemovingAds = true, .NonConsumable = true},
    {.Sku = SKU_COINS_1000, .PriceUsd = 2.49, .CoinsAmount = 1000},
    {.Sku = SKU_COINS_2500, .PriceUsd = 4.99, .CoinsAmount = 2500},
    {.Sku = SKU_COINS_5000, .PriceUsd = 8.99, .CoinsAmount = 5000, .RemovingAds = true},
    {.Sku = SKU_SPECIAL_OFFER, .PriceUsd = 5.99, .RemovingAds = true, .NonConsumable = true},
    {.Sku = SKU_REMOVE_ADS_ALT, .PriceUsd = 6.99, .SkipsAmount = 15, .RemovingAds = true, .NonConsumable = true},
    {.Sku = SKU_REMOVE_ADS_ALT_DISCOUNT,
     .PriceUsd = 3.99,
     .SkipsAmount = 15,
     .RemovingAds = true,
     .NonConsumable = true},
    {.Sku = SKU_SKIPS_15, .PriceUsd = 2.99, .SkipsAmount = 15},
    {.Sku = SKU_SKIPS_40, .PriceUsd = 6.99, .SkipsAmount = 40},
    {.Sku = SKU_SKIPS_125, .PriceUsd = 19.99, .SkipsAmount = 125, .RemovingAds = true},
});

const ShopProduct* ShopProductsConfig::GetShopProductById(const std::string& id)
{
    // The result points into the constant table, so callers may keep it but must not delete it.
    const ShopProduct* product = SHOP_PRODUCTS.Find(id);
    if (!product)
        Engine::Console::Info("Can't find shop product: " + id);
    return product;
}

int ShopProductsConfig::GetCoinsAmountById(const std::string& id)
{
    const ShopProduct* product = GetShopProductById(id);
    // A result of 0 has two meanings: the id is unknown, or the product brings no coins, as with
    // `bingo_skips_15`.
    return product ? product->CoinsAmount : 0;
}

}
