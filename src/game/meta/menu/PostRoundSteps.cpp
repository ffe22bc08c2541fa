/*
 * Turns what a round won into stored progress and then shows it on the menu. PayLeftovers books at
 * start-up what was left unpaid, while CheckNewLevel starts one of two coroutines: the celebration
 * of a level, or, when no level is due, the steps that hand out the gift, play unlock effects,
 * count tickets and may ask for a rating. Unlocks noted at a level-up wait in member flags for
 * those later steps. Gifts and tickets are cleared from the round's totals before they are
 * credited.
 */
#include "game/meta/menu/PostRoundSteps.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/chests/ChestPrizes.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/meta/housing/MineCollectionItemPopup.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/map/MapsController.h"
#include "game/meta/menu/HousingButton.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/round/level/BingoPointsProgressController.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/rewards/OwedPrize.h"
#include "game/round/rewards/RoundLeftovers.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/popups/RateAppController.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"

#include <QPointer>

#include <fmt/format.h>

#include <optional>
#include <utility>

using namespace Engine;

namespace App
{

namespace
{

// Serves both as the bar's fill time and as the wait before the level popup, so the popup opens as
// the filling ends.
constexpr float BAR_FILL_SECONDS = 1.0f;

// Holds the number of games at which the next request falls due, not the number played.
constexpr const char* RATE_US_GAMES = "rateUsGames";
constexpr int GAMES_BEFORE_FIRST_RATING = 4;
// Added to the old threshold: the first request at 4 moves it to 39, the second to 74.
constexpr int GAMES_BETWEEN_RATINGS = 35;

// PlayUnlocks writes the 1 when it plays the effect, so an unlock noted but never played is still
// due at a later level-up.
bool IsEffectDue(const char* doneKey)
{
    return Preferences::GetInt(doneKey) != 1;
}

int RatingThreshold()
{
    return Preferences::GetInt(RATE_US_GAMES, GAMES_BEFORE_FIRST_RATING);
}

bool IsRatingDue()
{
    // Asks for a game started in this session, so the total from earlier sessions is not enough.
    return Services::AnalyticsService()->sessionGameStarts() > 0 &&
           UserData::Instance().totalGamesCount >= RatingThreshold() && !AppDataContainer::Instance().IsChinaBuildIos;
}

void AskForRating()
{
    Console::Info("[MainMenuController] PostProcessCheckNewLevel - ShowRateAppDialog()");
    // The threshold moves before the dialog opens, so the request counts as made whatever the
    // player answers.
    Preferences::SetInt(RATE_US_GAMES, RatingThreshold() + GAMES_BETWEEN_RATINGS);
    RateAppController(*Services::AdService(), *Services::AnalyticsService()).ShowRateAppDialog();
}

bool AreTicketsCounted()
{
    const TicketsController* lands = TicketsController::Instance();
    // Without a controller nothing is being counted; answering false would leave the rating step
    // waiting for good.
    return !lands || !lands->IsCountingTickets();
}

void LogWhyNoRating()
{
    Console::Info("[MainMenuController] PostProcessCheckNewLevel - don't show RateApp, the conditions are not met");
    Console::Info(
        fmt::format("\tGameController.Instance.mLevelGifts ({}) == 0 ?", GameController::Instance()->mLevelGifts));
    Console::Info(fmt::format("\tAnalyticsTracker.Instance.sessionGameStarts ({}) > 0 ?",
                              Services::AnalyticsService()->sessionGameStarts()));
    Console::Info(fmt::format("\tUserData.Instance.totalGamesCount ({}) >= rateUsGame ({}) ?",
                              UserData::Instance().totalGamesCount.Value(), RatingThreshold()));
}

struct ItemProgress
{
    // Zero-based index of the item that received the part, even when that part completed it.
    int Item;
    int Parts;
    int Needed;
};

/// Absent when every housing item is complete.
std::optional<ItemProgress> AddItemPart()
{
    constexpr int ITEMS_PER_HOUSE = AppConfig::COLLECTION_ITEMS_COUNT;

    UserData& user = UserData::Instance();
    const int item = user.housingItemsCollected;
    // The count of complete items is also the index of the one under way, so a count equal to the
    // list's length means nothing is left to collect.
    if (item < 0 || item >= std::ssize(AppConfig::HousingItemsParts()))
        return std::nullopt;

    AnalyticsService& analytics = *Services::AnalyticsService();
    const int parts = user.housingItemPartsCollected + 1;
    const int needed = AppConfig::HousingItemsParts()[item];
    const int house = item >= ITEMS_PER_HOUSE && user.housingChestAwarded > 0 ? 1 : 0;
    analytics.TrackHousingPartFound("collection", item, parts, house);

    if (parts < needed)
    {
        user.housingItemPartsCollected.SetValue(parts);
        return ItemProgress{item, parts, needed};
    }

    const int collected = item + 1;
    // Both values change as one group, since a new index with the old part count would give the
    // next item parts it never received. For item 2 with 2 of 3 parts stored, the new part makes
    // 3: the stored values become item 3 with 0 parts, while the caller gets 3 of 3 for item 2.
    Preferences::Together([&] {
        user.housingItemsCollected.SetValue(collected);
        user.housingItemPartsCollected.SetValue(0);
    });
    analytics.SetUserProperty("housingItemsCollected", collected);
    analytics.TrackHousingItemComplete(collected, house);
    // Houses are tracked from zero: if a house held 10 items, the 10th would complete house 0 and
    // the 20th house 1.
    if (collected % ITEMS_PER_HOUSE == 0)
        analytics.TrackHouseComplete(collected / ITEMS_PER_HOUSE - 1);
    return ItemProgress{item, needed, needed};
}

void AddTickets(int amount)
{
    auto& tickets = UserData::Instance().landsTicketsCount;
    // A copy from before the increase, so that the opening is tracked only on crossing the total.
    // With a total of 50, going from 45 to 55 tracks it and going from 55 to 60 does not.
    const int before = tickets;
    tickets.Increase(amount);

    const int total = AppConfig::GetLandsTicketsTotal();
    AnalyticsService& analytics = *Services::AnalyticsService();
    analytics.SetUserProperty("landsTicketsCount", tickets.Value());
    analytics.SetUserProperty("landsOpened", tickets >= total);
    if (before < total && tickets >= total)
        analytics.TrackLandsOpened();
}

void CreditTickets()
{
    RoundTotals& won = *GameController::Instance();
    if (won.mLevelTickets <= 0 || !AppConfig::GetLandsEnabled())
        return;

    // Cleared and noted before the tickets are added, so the saved leftovers no longer hold them
    // and PayLeftovers does not add them again.
    const int amount = std::exchange(won.mLevelTickets, 0);
    RoundLeftovers::Note(won);
    AddTickets(amount);
    TicketsController::Instance()->ShowTicketIncomeAnim(amount);
}

void PresentNewDauber()
{
    GameController& round = *GameController::Instance();
    if (!AppConfig::GetDaubsCollection() || round.mNewDauberLevel <= 0)
        return;
    // The exchange resets the level, so the same dauber is not presented again on the next pass.
    DaubsController::Instance()->PlayGetDauberAnimation(std::exchange(round.mNewDauberLevel, 0));
}

}

void PostRoundSteps::PayLeftovers()
{
    // Taking the record and storing what it was worth belong to one group of writes, so the record
    // does not vanish without its prizes.
    Preferences::Together([] {
        const RoundLeftovers left = RoundLeftovers::Take();
        const Weights<int> chests = ChestPrizes::KeyChestWeights(false);
        for (int key = 0; key < left.Keys; ++key)
        {
            const ChestPrize prize = ChestPrizes::Draw(chests, AppConfig::GetLuckyCharmEnabled());
            OwedPrize::Promise(prize.ToPrize(), "LockedChestsPopup", left.Map);
        }
        // One part is added however many gifts are recorded, just as GrabCollectionItem does after
        // a round.
        if (left.Gifts > 0)
            AddItemPart();
        if (left.Tickets > 0 && AppConfig::GetLandsEnabled())
            AddTickets(left.Tickets);
    });
    // Runs after the group, when the prizes drawn for the keys have been promised.
    OwedPrize::PayLeftovers();
}

bool PostRoundSteps::IsLevelUpDue()
{
    const UserData& user = UserData::Instance();
    const int points = user.GetBingoPoints();
    const int needed = UserLevelController::GetLevelPoints(user.userLevel + 1);
    // Points stop at an int's end, which the start of every later level is clamped to, but which reaches none of them.
    return needed > 0 && points >= needed && user.userLevel < UserLevelController::GetLevel(points);
}

bool PostRoundSteps::CheckNewLevel()
{
    // A further call during the celebration must neither raise the level again nor start the
    // post-round steps under the popup.
    if (mCelebrating)
        return true;

    UserData& user = UserData::Instance();
    if (user.GetBingoPoints() <= 0)
        return false;

    if (!IsLevelUpDue())
    {
        mMenu.GetScope().Run(PostProcessCheckNewLevel());
        return false;
    }

    // One level is raised per call. From level 3 with points enough for 5, this call celebrates 4
    // and a later one finds 5 due.
    ++user.userLevel;
    NoteUnlocks();
    mMenu.GetScope().Run(CelebrateLevel(user.userLevel));
    Services::AnalyticsService()->TrackNewUserLevel();
    return true;
}

// Flags are only set here. PlayUnlocks clears them once a check finds no further level, so unlocks
// from several level-ups in a row play together.
void PostRoundSteps::NoteUnlocks()
{
    const UserData& user = UserData::Instance();
    if (IsEffectDue(PreferenceKeys::HOUSING_FX_DONE) && user.CheckHousingAvailable())
        mShowHousingButtonPointer = true;
    if (IsEffectDue(PreferenceKeys::GALLERY_FX_DONE) && AppConfig::GetGalleryEnabledValue() &&
        user.CheckGalleryAvailable())
        mShowGalleryUnlock = true;
    if (IsEffectDue(PreferenceKeys::DAUBERS_COLLECTION_FX_DONE) && AppConfig::GetDaubsEnabled() &&
        AppConfig::GetDaubsCollection() && user.CheckDaubsCollectionAvailable())
        mShowDaubersCollectionUnlock = true;
}

Task<> PostRoundSteps::CelebrateLevel(int level)
{
    mCelebrating = true;
    // The popup pays the level's reward, so it must not hang on the bar's callback, which any refresh would cancel.
    mMenu.mBingoPointsProgress->SetValue(level - 1, UserData::Instance().GetBingoPoints(), BAR_FILL_SECONDS);
    co_await Delay(Seconds(BAR_FILL_SECONDS));

    const QPointer<Popup> popup = Popups::Show("NewLevelPopup", true);
    if (Preferences::GetInt(PreferenceKeys::VIBRO_ENABLED, 1) == 1)
        Platform::Haptics().Play(HapticPreset::Success);

    // The popup may be destroyed during the wait, hence the guarded pointer; a popup that is gone
    // ends the wait too.
    co_await WaitUntil([popup] { return !popup || popup->IsHiding(); });
    mCelebrating = false;
    // The bar is full with the level just finished; the new one begins empty as the map walks on to it, and fills
    // once the walk has ended: in the next level's celebration, or in the refresh that finds no further level.
    mMenu.mBingoPointsProgress->SetValue(level, UserLevelController::GetLevelPoints(level), 0);
    // The stored level already rose in CheckNewLevel; the number the menu binds to is set here,
    // after the popup.
    mMenu.mUserLevel = level;
    emit mMenu.changed();
    mMenu.mMap->PlayNextLevelAnimation(level);
}

Task<> PostRoundSteps::PostProcessCheckNewLevel()
{
    // Read before GrabCollectionItem resets the count, because a round with a gift must not also
    // ask for a rating.
    const bool hasGifts = GameController::Instance()->mLevelGifts > 0;
    if (hasGifts)
        co_await GrabCollectionItem();

    const bool askForRating = !hasGifts && IsRatingDue();
    if (!askForRating)
        LogWhyNoRating();

    PlayUnlocks();
    CreditTickets();
    PresentNewDauber();
    EventController::Invoke(EventMessage::OnLevelCompleted);

    // The store's prompt covers the menu, so it waits until the tickets have landed on their button. A player who
    // has gone on meanwhile is asked after a later round.
    if (askForRating)
    {
        co_await WaitUntil(AreTicketsCounted);
        if (mMenu.IsMenuVisible() && !Popups::IsAnyVisible())
            AskForRating();
        else
            Console::Info("[MainMenuController] PostProcessCheckNewLevel - don't show RateApp, the menu was left");
    }
}

void PostRoundSteps::PlayUnlocks()
{
    // The exchange stops a repeat within this session, the preference one in later sessions.
    if (std::exchange(mShowHousingButtonPointer, false))
    {
        mMenu.mHousingButton->PlayUnlockEffect();
        Preferences::SetInt(PreferenceKeys::HOUSING_FX_DONE, 1);
    }
    if (std::exchange(mShowGalleryUnlock, false))
    {
        GalleryController::Instance()->UnlockGallery(true);
        Preferences::SetInt(PreferenceKeys::GALLERY_FX_DONE, 1);
        Services::AnalyticsService()->TrackGalleryOpened();
    }
    if (std::exchange(mShowDaubersCollectionUnlock, false))
    {
        DaubsController::Instance()->UnlockDaubersCollection();
        Preferences::SetInt(PreferenceKeys::DAUBERS_COLLECTION_FX_DONE, 1);
    }
}

Task<> PostRoundSteps::GrabCollectionItem()
{
    RoundTotals& won = *GameController::Instance();
    // A part is granted below even when no gift was pending; the leftovers are noted again only if
    // the totals changed.
    if (std::exchange(won.mLevelGifts, 0) > 0)
        RoundLeftovers::Note(won);

    // The part is stored before the popup opens, so closing the game meanwhile does not lose it.
    // With all items complete no popup appears.
    if (const std::optional<ItemProgress> found = AddItemPart())
    {
        co_await ShowCollectionItemPopup(found->Parts < found->Needed ? "ArtifactWindowParts"
                                                                      : "ArtifactWindowComplete",
                                         found->Item, found->Parts, found->Needed);
    }
}

Task<> PostRoundSteps::ShowCollectionItemPopup(std::string popupName, int itemIndex, int collected, int total)
{
    // The cast also yields null for a popup of another type. The method then ends early, with the
    // part already stored.
    const QPointer popup = qobject_cast<MineCollectionItemPopup*>(Popups::Create(popupName));
    if (!popup)
        co_return;
    popup->SetItem(itemIndex);
    popup->SetProgress(collected, total);
    Popups::Show(popup, true);
    mMenu.CreateHousingView();
    // Waits until the popup is destroyed, not merely hiding, and the housing view is closed as
    // well. The unlock effects and tickets that follow therefore do not play behind either of
    // them.
    co_await WaitUntil([this, popup] { return !popup && !mMenu.IsHousingVisible(); });
}

}
