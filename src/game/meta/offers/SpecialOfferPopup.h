/*
 * Declares the popup for the special offer as QML sees it. Init takes in the rewards, and the
 * three read-only properties serve them from the one stored struct, so that a single
 * rewardsChanged covers them all. The widget and the two reward items come from QML, while the
 * overrides join the popup to the flow of OfferPopup.
 */
#pragma once

#include "game/meta/offers/OfferPopup.h"
#include "game/meta/offers/SpecialOfferRewards.h"

namespace App
{

/// Sells coins and lucky charms together with an end to ads.
class SpecialOfferPopup : public App::OfferPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::CurrencyWidget* cloversWidget MEMBER mCloversWidget REQUIRED)
    /// Where the rewards fly from.
    Q_PROPERTY(QQuickItem* coinsRewardItem MEMBER mCoinsRewardItem REQUIRED)
    Q_PROPERTY(QQuickItem* cloversRewardItem MEMBER mCloversRewardItem REQUIRED)
    Q_PROPERTY(int coinsReward READ CoinsReward NOTIFY rewardsChanged)
    Q_PROPERTY(int cloversReward READ CloversReward NOTIFY rewardsChanged)
    Q_PROPERTY(bool cloversEnabled READ CloversEnabled NOTIFY rewardsChanged)

public:
    explicit SpecialOfferPopup(QQuickItem* parent = nullptr) : OfferPopup(parent) {}

    void Init(SpecialOfferRewards rewards, int discount, int durationTime);
    void OnBuyButtonPressed() override;
    /// Flies the rewards in and closes. It credits nothing.
    void OnPurchaseSuccess();

signals:
    void rewardsChanged();

protected:
    void OnFirstRun() override;
    void OnClosing(int secondsLeft) override;

private:
    int CoinsReward() const { return mRewards.Coins; }
    // This can be above 0 while CloversEnabled is false: with Clovers = 3 and the flag off it
    // still returns 3, though mRewards.HasClovers() is false.
    int CloversReward() const { return mRewards.Clovers; }
    bool CloversEnabled() const { return mRewards.CloversEnabled; }

    CurrencyWidget* mCloversWidget = nullptr;
    QQuickItem* mCoinsRewardItem = nullptr;
    QQuickItem* mCloversRewardItem = nullptr;
    // Until Init has run this means no coins, no charms and CloversEnabled off.
    SpecialOfferRewards mRewards;
};

}
