/*
 * Switches a popup's offsets as a banner comes and goes.
 */
#include "game/round/rewards/BannerInsets.h"

namespace App
{

namespace
{
constexpr int TOP_OFFSET = 390;
constexpr int BANNER_HEIGHT = 130;
}

void BannerInsets::OnBannerShown()
{
    SetBottomOffset(BANNER_HEIGHT);
}

void BannerInsets::OnBannerHidden()
{
    SetBottomOffset(0);
}

void BannerInsets::SetBottomOffset(int offset)
{
    // Hiding the banner resets the bottom alone; the top offset stays.
    mTopOffset = TOP_OFFSET;
    mBottomOffset = offset;
    emit changed();
}

}

#include "moc_BannerInsets.cpp"
