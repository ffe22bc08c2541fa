/*
 * Leads a round from its start to its first ball in a fixed order: the cards appear, the
 * additional boosters land one by one, a gift may follow, a tutorial dialog may open, the centre
 * cells are daubed, and BallCaller takes over. Each flight is awaited, so one booster has been
 * applied before the next is placed.
 */
#include "game/round/flow/PreRound.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/tutorial/RoundTutorial.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"

#include <algorithm>

namespace App
{

using namespace Engine;

namespace
{

constexpr Seconds START_GAME_ANIMATION_DELAY = 0.1s;
constexpr Seconds BREATH = 0.2s;

/// The chest of the second house is the last.
bool CollectsHousingItems()
{
    const UserData& user = UserData::Instance();
    // With 0 or 1 chests awarded the player still collects; from 2 on no gift is placed.
    return user.CheckHousingAvailable() && user.housingChestAwarded <= 1 &&
           Services::DownloadableAssetsService()->IsDownloaded();
}

float GiftProbability(int itemsCollected)
{
    const auto byItem = AppConfig::GetCollectionItemProbabilityArray();
    if (!byItem || byItem->empty())
        return AppConfig::GetCollectionItemProbability();
    // The last entry serves all higher counts: with three entries, 0 items reads the first, and 2
    // or 7 items read the third.
    return (*byItem)[std::clamp(itemsCollected, 0, static_cast<int>(byItem->size()) - 1)];
}

}

Task<> PreRound::ShowAndApplyAdditionalBoosters()
{
    Console::Info("ShowAndApplyAdditionalBoosters - start");
    // An ad on the screen also ends this wait, though the game is not active yet.
    co_await WaitUntil([this] { return mRound.mGameActive || GameController::CheckShowingAd(); });
    Console::Info(Format("ShowAndApplyAdditionalBoosters - game active; Time.timeScale = {0}", Time::Scale()));
    mRound.screen.Table->ShowLevel();
    co_await Delay(START_GAME_ANIMATION_DELAY);

    // The loop runs over a copy, because it suspends at every booster and the controller's list
    // could change meanwhile.
    for (const BoosterType booster : std::vector(mRound.game.mAdditionalLevelBoosters))
        co_await mRound.flights.TweenBooster(booster);
    if (CollectsHousingItems())
        co_await PlaceCollectionGift();

    co_await Delay(BREATH);
    // A dialog must not open behind a pause, whose end would set the round going under it.
    co_await WaitUntil([this] { return mRound.mGameActive; });
    // Not awaited: a dialog only clears mGameActive, and the steps below go on while it is open.
    ShowDueTutorial();
    co_await Delay(BREATH);

    if (AppConfig::GetFreeDaubersInCenter())
    {
        for (const Daub& daub : mRound.rules->SetCentralCaps())
            mRound.scorer.PayOut(daub);
    }
    mRound.caller.Start();
}

Task<> PreRound::PlaceCollectionGift()
{
    const int itemsCollected = UserData::Instance().housingItemsCollected;
    // The first item is certain: the gift is placed without a draw of luck, and its ball is forced
    // as well. Later gifts depend on the probability.
    const bool giftNumberNeeded = itemsCollected <= 0;
    const float probability = GiftProbability(itemsCollected);
    Console::Info(Format("[GameController] Current collectionItemProb value = {0}", probability));

    if (giftNumberNeeded || Random::Global().Value() <= probability)
        co_await mRound.flights.TweenBooster(BoosterType::Gift);
    // Must follow the flight, which puts the gift on a card, since the cards are handed over here.
    if (giftNumberNeeded)
        mRound.rules->Balls().ForceGiftBall(mRound.rules->Cards());
}

void PreRound::ShowDueTutorial()
{
    if (mRound.mTutorial)
    {
        mRound.mGameActive = false;
        mRound.screen.Tutorial->ShowWelcome();
    }
    else if (mRound.plan.cardsCount > 1 && AppConfig::GetTutorialEnabled() &&
             Preferences::GetInt(PreferenceKeys::TUTORIAL_OPTIONS_COMPLETED) == 0)
    {
        // Stored before the dialog opens, so it appears only once, even if the application is
        // closed while it shows.
        Preferences::SetInt(PreferenceKeys::TUTORIAL_OPTIONS_COMPLETED, 1);
        mRound.mGameActive = false;
        mRound.screen.Tutorial->ShowOptions();
        Services::AdService()->HideBanner();
    }
}

}
