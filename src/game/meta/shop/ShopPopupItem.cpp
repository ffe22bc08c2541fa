/*
 * Takes price and amount from `ShopController` and becomes buyable only if there is a price text;
 * until then a press on Buy does nothing.
 */
#include "game/meta/shop/ShopPopupItem.h"

#include "game/meta/shop/ShopController.h"

namespace App
{

void ShopPopupItem::Setup()
{
    const auto [text, amount] = ShopController::GetProductPrice(Sku.toStdString());
    if (!text)
        return;
    PriceText = QString::fromStdString(*text);
    AmountText = QString::number(amount);
    mForSale = true;
    emit changed();
}

void ShopPopupItem::OnBuyButtonClicked()
{
    if (mForSale)
        ShopController::OnBuyButtonClicked(Sku.toStdString());
}

}

#include "moc_ShopPopupItem.cpp"
