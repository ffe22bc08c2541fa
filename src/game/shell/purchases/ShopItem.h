#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// A row that sells one pack of coins. It hides itself in the builds that sell nothing.
class ShopItem : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sku MEMBER mSku)
    Q_PROPERTY(QString amountText MEMBER mAmountText NOTIFY changed)
    /// Empty while the store does not know the product.
    Q_PROPERTY(QString priceText MEMBER mPriceText NOTIFY changed)

public:
    using Component::Component;

    Q_INVOKABLE void OnButtonPressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    QString mSku;
    QString mAmountText;
    QString mPriceText;
};

}
