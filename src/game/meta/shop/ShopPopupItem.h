#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// One product of the shop. It sells nothing until `Setup` has found its price.
class ShopPopupItem : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sku MEMBER Sku NOTIFY changed REQUIRED)
    Q_PROPERTY(QString amountText MEMBER AmountText NOTIFY changed)
    Q_PROPERTY(QString priceText MEMBER PriceText NOTIFY changed)
    Q_PROPERTY(bool forSale MEMBER mForSale NOTIFY changed)

public:
    using Component::Component;

    void Setup();
    Q_INVOKABLE void OnBuyButtonClicked();

    QString Sku;
    QString AmountText;
    QString PriceText;

signals:
    void changed();

private:
    bool mForSale = false;
};

}
