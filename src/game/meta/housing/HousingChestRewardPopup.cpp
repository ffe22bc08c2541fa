/*
 * Works out what a housing chest holds, shows it, and pays it when the player takes it.
 * `OnFirstRun` fixes the amounts, and `Claim` pays from the same members, so the prize matches the
 * rows. The chest is counted and its prize promised before the coins fly; the payment and the
 * closing follow. `OnClosed` then hands over to the `HousingView` if a room is left.
 */
#include "game/meta/housing/HousingChestRewardPopup.h"

#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "engine/storage/Preferences.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/meta/housing/HousingProgress.h"
#include "game/meta/housing/HousingView.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/rewards/OwedPrize.h"
#include "game/round/rewards/RewardItemView.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace App
{

namespace
{

constexpr int LUCKY_CHARMS = 5;
constexpr int PUZZLE_PIECES = 10;
constexpr Seconds COIN_FLIGHT{1};
constexpr Seconds PAUSE_BEFORE_CLOSING{1};

// Pieces go into the chest only while the gallery is enabled, open to this player, and the current
// map is incomplete.
bool HasUseForPuzzlePieces()
{
    const UserData& user = UserData::Instance();
    return AppConfig::GetGalleryEnabledValue() && user.CheckGalleryAvailableForLevelReward() &&
           !GalleryProgress::IsMapCompleted(user.MapInd());
}

void ShowReward(RewardItemView& row, int amount)
{
    row.SetValue(amount);
    row.setVisible(amount > 0);
}

}

void HousingChestRewardPopup::OnFirstRun()
{
    MainMenuController::Instance()->CreateHousingView();
    HousingView::Instance()->SetChestProgressState(false);
    // Starts from the balance without the prize, so that `AddValue` in `Claim` can add the coins
    // on top.
    mCoinsWidget->SetValueInstantly(UserData::Instance().coins);

    // A negative amount from the config counts as 0, which hides the row and skips the flight.
    _coinsCount = std::max(0, AppConfig::GetHousingChestCollectionCoinsAmount());
    _luckyCharmCount = AppConfig::GetLuckyCharmEnabled() ? LUCKY_CHARMS : 0;
    _puzzleCount = HasUseForPuzzlePieces() ? PUZZLE_PIECES : 0;
    ShowReward(*mCoinsReward, _coinsCount);
    ShowReward(*mCleverReward, _luckyCharmCount);
    ShowReward(*mPuzzleReward, _puzzleCount);
    AudioController::PlaySound("Chest");
}

void HousingChestRewardPopup::OnGetRewardPressed()
{
    // The flag stays set, so a second press during the animation cannot claim again.
    if (std::exchange(mClaimed, true))
        return;
    emit changed();

    // A login may have brought word that this chest was opened on another device.
    if (HousingProgress::Current().IsChestDue())
        GetScope().Run(Claim());
    else
        Hide();
}

Task<> HousingChestRewardPopup::Claim()
{
    // Worked out once, before the counter is written: with one chest awarded this is 2, both in
    // the save and in the analytics.
    const int chests = HousingProgress::Current().ChestsAwarded + 1;
    OwedPrize prize;
    // The count and the promise belong together. A counted chest without its promise would lose
    // the player the prize, and a promise without the count would leave the chest due again.
    Preferences::Together([&] {
        UserData::Instance().housingChestAwarded.SetValue(chests);
        prize =
            OwedPrize::Promise({.Coins = _coinsCount, .LuckyCharms = _luckyCharmCount, .PuzzlePieces = _puzzleCount},
                               "Housing collection reward");
    });
    Services::AnalyticsService()->SetUserProperty("housingChestAwarded", chests);

    if (_coinsCount > 0)
    {
        mCoinsWidget->AddValue(_coinsCount, StagePosition(*mCoinsReward));
        co_await DelayReal(COIN_FLIGHT);
    }
    prize.Pay();

    co_await DelayReal(PAUSE_BEFORE_CLOSING);
    // Added just before `Hide`, so `OnClosed` follows a claim but not the early way out in
    // `OnGetRewardPressed`.
    OnHideFinished.Add(this, &HousingChestRewardPopup::OnClosed);
    Hide();
}

void HousingChestRewardPopup::OnClosed()
{
    // After the second chest the count equals `ROOMS`, and there is no further room to go on to.
    if (HousingProgress::Current().ChestsAwarded < HousingProgress::ROOMS)
        HousingView::Instance()->OnChestRewardFinished();
}

}

#include "moc_HousingChestRewardPopup.cpp"
