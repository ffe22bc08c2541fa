/*
 * Turns the game's wish for a banner into calls to the network's adapter. `Show` records the wish
 * at once, but goes on through consent to `DoShow` only after `Init`, which replays whatever was
 * wished before it.
 */
#include "monetization/ads/AbstractBannerAd.h"

#include "monetization/ads/AdEvents.h"

#include <utility>

namespace Corvana::Framework
{

AbstractBaseBannerAd::AbstractBaseBannerAd(Ads::IConsentService* consentService, IAdAnalyticsTracker* analyticsTracker)
    : AbstractAd(AdFormat::Banner, consentService, analyticsTracker)
{
}

void AbstractBaseBannerAd::SetAllowed(bool allowed)
{
    // Only the change from forbidden to allowed loads. Forbidding does not hide a banner by
    // itself; the next `Refresh` does.
    if (!std::exchange(_allowed, allowed) && allowed)
        Load();
}

void AbstractBaseBannerAd::SetCanChangeState(bool canChange)
{
    _canChangeState = canChange;
    Refresh();
}

void AbstractBaseBannerAd::SetVisibleByContext(bool visible)
{
    _visibleByContext = visible;
    Refresh();
}

void AbstractBaseBannerAd::Init()
{
    InternalInit();
    // Must be set before `Show`, which otherwise stops at recording the wish.
    _initialized = true;
    if (_isShowing)
        Show();
    else
        Hide();
}

void AbstractBaseBannerAd::Refresh()
{
    // Only a lost permission hides the banner here. The context and the change flag count just for
    // showing it.
    if (_isShowing && !_allowed)
        Hide();
    else if (!_isShowing && _visibleByContext && _canChangeState && _allowed)
        Show();
}

void AbstractBaseBannerAd::Show()
{
    if (!_allowed)
        return;
    _isShowing = true;
    if (_initialized)
        CheckConsentAndRun([this] { DoShow(); });
}

void AbstractBaseBannerAd::Hide()
{
    EventDispatcher::Dispatch(BannerHiddenEvent());
    _isShowing = false;
    InternalHide();
}

void AbstractBaseBannerAd::DoShow()
{
    // The game may have hidden the banner while the consent form was up.
    if (!_isShowing)
        return;
    EventDispatcher::Dispatch(BannerShownEvent());
    InternalShow();
}

}
