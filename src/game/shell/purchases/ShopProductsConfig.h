#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace App
{

struct ShopProduct
{
    std::string Sku;
    /// Shown when the store gives no price.
    double PriceUsd = 0;
    int CoinsAmount = 0;
    int SkipsAmount = 0;
    bool RemovingAds = false;
    bool NonConsumable = false;
};

/// Everything that can be bought for money.
class ShopProductsConfig
{
public:
    static constexpr const char* SKU_DISABLE_ADS = "bingo_disableads";
    static constexpr const char* SKU_COINS_1000 = "bingo_coins_1000";
    static constexpr const char* SKU_COINS_2500 = "bingo_coins_2500";
    static constexpr const char* SKU_COINS_5000 = "bingo_coins_5000";
    static constexpr const char* SKU_SPECIAL_OFFER = "bingo_offer";
    static constexpr const char* SKU_REMOVE_ADS_ALT = "bingo_offer2";
    static constexpr const char* SKU_REMOVE_ADS_ALT_DISCOUNT = "bingo_offer3";
    static constexpr const char* SKU_SKIPS_15 = "bingo_skips_15";
    static constexpr const char* SKU_SKIPS_40 = "bingo_skips_40";
    static constexpr const char* SKU_SKIPS_125 = "bingo_skips_125";
    /// Not in the table, so the store does not sell it.
    static constexpr const char* SKU_VIP_SUBSCRIPTION = "bingo_vip";

    /// By sku, in the order in which the store is told of them.
    static const Engine::OrderedMap<std::string, ShopProduct> SHOP_PRODUCTS;

    /// An unknown id is logged and gives null.
    static const ShopProduct* GetShopProductById(const std::string& id);
    static int GetCoinsAmountById(const std::string& id);
};

}
