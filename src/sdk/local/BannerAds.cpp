/*
 * Runs one banner whose visibility is worked out in Refresh from a loaded ad and the wish to show
 * it. The other methods change one of these and call Refresh, so Load and Show may come in either
 * order.
 */
#include "sdk/local/BannerAds.h"

#include "sdk/local/AdMediation.h"

#include <utility>

namespace Sdk::Local
{

void BannerAds::Create(const std::string&, BannerPosition position, BannerColor)
{
    _created = true;
    _position = position;
}

void BannerAds::Load(const std::string& adUnit)
{
    if (std::exchange(_loading, true))
        return;
    Answer(Loading, [this, adUnit](bool filled) {
        _loading = false;
        // Destroy during a load clears _created, so a late fill is reported as a failure and not
        // kept.
        if (!filled || !_created)
            return OnLoadFailed.Raise(AdErrorCode::NoFill);
        const AdInfo info{adUnit, AdMediation::NETWORK_NAME, {}, 0.0002};
        _ad = info;
        _paid = false;
        Refresh();
        OnLoaded.Raise(info);
    });
}

void BannerAds::Show(const std::string&)
{
    _wanted = true;
    Refresh();
}

void BannerAds::Hide(const std::string&)
{
    _wanted = false;
    Refresh();
}

void BannerAds::Destroy(const std::string&)
{
    _created = _wanted = false;
    _ad.reset();
    Refresh();
}

void BannerAds::Click()
{
    if (Screen.IsOpen())
        OnClicked.Raise(AdInfo(*_ad));
}

void BannerAds::Refresh()
{
    if (!_wanted || !_ad)
        return Screen.Close();
    Screen.Open();
    // Revenue is raised once per loaded ad: hiding and showing it again pays nothing until the
    // next fill resets _paid.
    if (!std::exchange(_paid, true))
        Later([this, info = *_ad] { OnRevenuePaid.Raise(info); });
}

}
