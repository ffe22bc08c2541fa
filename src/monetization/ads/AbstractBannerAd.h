#pragma once

#include "monetization/ads/AbstractAd.h"

namespace Corvana::Framework
{

/// The banner's rules. `IsShowing` is the game's wish: it is kept from before `Init`, and holds while the ad loads.
class AbstractBaseBannerAd : public AbstractAd, public IBannerAd
{
public:
    bool Allowed() const override { return _allowed; }
    void SetAllowed(bool allowed) override;
    bool CanChangeState() const override { return _canChangeState; }
    void SetCanChangeState(bool canChange) override;
    bool VisibleByContext() const override { return _visibleByContext; }
    void SetVisibleByContext(bool visible) override;

    void Init() override;
    void Refresh() override;
    void Show() override;
    void Hide() override;

protected:
    AbstractBaseBannerAd(Ads::IConsentService* consentService, IAdAnalyticsTracker* analyticsTracker);

    virtual void Load() {}
    virtual void InternalInit() = 0;
    /// May be called before the ad has loaded.
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;

private:
    void DoShow();

    bool _allowed = true;
    bool _canChangeState = true;
    bool _visibleByContext = false;
};

/// What a network's banner adapter derives from.
using AbstractBannerAd = AbstractBaseBannerAd;

}
