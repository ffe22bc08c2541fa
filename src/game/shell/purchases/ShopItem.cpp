/*
 * Fills a shop row's texts once, on its first run, with the amount from the game's own table and
 * the price from the store, and starts the purchase when the row is pressed.
 */
#include "game/shell/purchases/ShopItem.h"

#include "engine/core/Format.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "game/shell/services/Services.h"

namespace App
{

void ShopItem::OnButtonPressed()
{
    Services::IAPService()->BuyProduct(mSku.toStdString(), "");
}

void ShopItem::OnFirstRun()
{
    if (AppDataContainer::Instance().IsChinaBuild())
        setVisible(false);
    // A row without a sku keeps both texts empty and sends no signal.
    if (mSku.isEmpty())
        return;

    const std::string sku = mSku.toStdString();
    // `bingo_coins_1000` gives "+1000"; a sku that is unknown or brings no coins gives "+0".
    mAmountText = QString::fromStdString(Engine::Format("+{0}", ShopProductsConfig::GetCoinsAmountById(sku)));
    // The product can be there before its metadata, so both are checked; otherwise the price stays
    // empty.
    if (const auto product = Services::IAPService()->GetProduct(sku); product && product->Metadata)
    {
        mPriceText = QString::fromStdString(
            Engine::Format("{0} {1}", product->Metadata->LocalizedPrice(), product->Metadata->IsoCurrencyCode));
    }
    emit changed();
}

}

#include "moc_ShopItem.cpp"
