/*
 * Takes a level-up from working out its prize to paying it. OnFirstRun fills the prize and hands
 * it to mRewards as a promise, and the rows show its parts. Paying for the double button changes
 * that promise and then closes the popup along the same path as the close button. DelayedHide
 * sends the coins to the counter, pays the promise and finally lets the base class close.
 */
#include "game/round/rewards/NewLevelPopup.h"

#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/round/GameController.h"
#include "game/round/level/BallColors.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/rewards/RewardItemView.h"
#include "game/shell/ads/RewardButton.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/Currency.h"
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
constexpr int LAST_PICTURE = 8;
constexpr Seconds FLIGHT_TIME = 1s;
constexpr Seconds LINGER_TIME = 1s;
}

void NewLevelPopup::OnFirstRun()
{
    mLevel = UserData::Instance().userLevel;
    mLevelColor = BallColors::Instance()->GetUserLevelColor(mLevel);
    mCoinsWidget->SetValueInstantly(Currency::Instance()->Count());
    SetRewards();
    mButtonDouble->OnPaid.Add(this, &NewLevelPopup::OnDoublePaid);
    AudioController::PlaySound("LevelUp");
    emit changed();
}

void NewLevelPopup::SetRewards()
{
    Prize prize;
    Stage stage = Stage::Coins;
    try
    {
        // Both arguments are references, so after an exception they still hold what was reached.
        // If the puzzle step throws, the coins set earlier are promised all the same, and the
        // report names the failed stage.
        FillRewards(prize, stage);
    }
    catch (const std::exception&)
    {
        const IntList progress = UserData::Instance().picture1Progress;
        // A count of -1 tells missing progress from an empty list, which gives 0.
        Services::AnalyticsService()->TrackError(
            "New level set rewards", std::current_exception(),
            {{"stage", int(stage)}, {"count", progress ? std::ssize(*progress) : -1}});
    }
    mRewards = OwedPrize::PromiseForLevel(mLevel, prize);
}

void NewLevelPopup::FillRewards(Prize& prize, Stage& stage)
{
    prize.Coins = UserLevelController::GetLevelFinishReward(mLevel);

    stage = Stage::DauberLookup;
    if (AppConfig::GetDaubsEnabled())
        mDauberIcon = DaubsController::GetDaubForReward(UserData::Instance().MapInd(), mLevel);
    stage = Stage::DauberDisplay;
    if (!mDauberIcon.isEmpty())
        GameController::Instance()->mNewDauberLevel = mLevel;

    stage = Stage::CoinsRow;
    mCoinsRow->SetValue(prize.Coins);
    mCoinsRow->setVisible(true);

    // No level gives lucky charms at present.
    stage = Stage::LuckyCharmRow;
    mCleverRow->SetValue(prize.LuckyCharms);
    mCleverRow->setVisible(prize.LuckyCharms > 0 && AppConfig::GetLuckyCharmEnabled());

    // A dauber replaces the puzzle pieces, so they are worked out only when the level brings none.
    if (mDauberIcon.isEmpty())
        prize.PuzzlePieces = PuzzlePieces(stage);
    stage = Stage::PuzzleRow;
    mPuzzleRow->SetValue(prize.PuzzlePieces);
    mPuzzleRow->setVisible(prize.PuzzlePieces > 0);
}

int NewLevelPopup::PuzzlePieces(Stage& stage)
{
    stage = Stage::MapIndex;
    const UserData& user = UserData::Instance();
    const int map = user.MapInd();

    stage = Stage::GalleryEnabled;
    if (!AppConfig::GetGalleryEnabledValue())
        return 0;
    stage = Stage::GalleryAvailable;
    if (!user.CheckGalleryAvailableForLevelReward())
        return 0;
    stage = Stage::GalleryCompleted;
    if (GalleryProgress::IsMapCompleted(map))
        return 0;

    stage = Stage::PiecesList;
    // A missing list throws here, and a list too short for the picture throws at the lookup below.
    // SetRewards catches both, which leaves the prize without pieces.
    const std::vector<int> piecesPerSide = AppConfig::GetGalleryPuzzlesPerImageValue().value();
    stage = Stage::CurrentPicture;
    // The picture index stops at 8, so later pictures use that entry. The halving drops the
    // remainder: an entry of 5 gives 2 pieces.
    return piecesPerSide.at(std::min(GalleryProgress::GetCurrentPictureInd(map), LAST_PICTURE)) / 2;
}

void NewLevelPopup::OnDoublePaid(RewardPrice price)
{
    DoubleUpRewards();
    // A free doubling counts in full but is not reported as paid.
    if (price != RewardPrice::Free)
        Services::AnalyticsService()->TrackLevelUpRewardsDoubled(RewardPayment::Source(price));
    OnButtonClosePressed();
}

void NewLevelPopup::DoubleUpRewards()
{
    mRewards.Double();
    // The rows are read back from the promise, so they show the amounts that will be paid.
    mCoinsRow->SetValue(mRewards.Value().Coins);
    mCleverRow->SetValue(mRewards.Value().LuckyCharms);
    mPuzzleRow->SetValue(mRewards.Value().PuzzlePieces);
    mDoubled = true;
    AudioController::PlayBoosterAdded();
}

void NewLevelPopup::OnButtonClosePressed()
{
    // The order matters: while an ad is pending, mClosing stays untouched and a later press can
    // still close. After that the exchange lets just the first press through, so the rewards are
    // not paid twice.
    if (mButtonDouble->IsWaitingForAd() || std::exchange(mClosing, true))
        return;
    emit changed();
    GetScope().Run(DelayedHide());
}

Task<> NewLevelPopup::DelayedHide()
{
    mCoinsWidget->AddValue(mRewards.Value().Coins, StagePosition(*mCoinsRow));
    co_await Delay(FLIGHT_TIME);
    mRewards.Pay();
    co_await Delay(LINGER_TIME);
    // The base version is called by name, because this class's own would return at once now that
    // mClosing is set.
    HideOnBackPressedPopup::OnButtonClosePressed();
}

}

#include "moc_NewLevelPopup.cpp"
