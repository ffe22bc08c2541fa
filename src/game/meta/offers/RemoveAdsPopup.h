#pragma once

#include "game/meta/offers/OfferPopup.h"

namespace App
{

struct ShopProduct;

/// Sells skips together with an end to ads: at a discount while the offer is live, and at the full price otherwise.
class RemoveAdsPopup : public App::OfferPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::CurrencyWidget* skipsWidget MEMBER mSkipsWidget REQUIRED)
    Q_PROPERTY(QString skipsText MEMBER mSkipsText NOTIFY offerChanged)
    Q_PROPERTY(bool discounted MEMBER mDiscounted NOTIFY offerChanged)
    Q_PROPERTY(QString saleTerm READ SaleTerm CONSTANT)

public:
    static constexpr const char* REMOVE_ADS_SALE_LABEL = "REMOVE_ADS_SALE";

    explicit RemoveAdsPopup(QQuickItem* parent = nullptr) : OfferPopup(parent) {}

    void Init(int durationTime, bool onCooldown);
    void OnBuyButtonPressed() override;
    /// Flies the goods in and closes. It credits nothing.
    void OnPurchaseSuccess(const ShopProduct& product);

signals:
    void offerChanged();

protected:
    void OnFirstRun() override;
    void OnClosing(int secondsLeft) override;

private:
    static QString SaleTerm() { return REMOVE_ADS_SALE_LABEL; }

    void SetupPrices();

    CurrencyWidget* mSkipsWidget = nullptr;
    QString mSkipsText;
    bool mDiscounted = false;
};

}
