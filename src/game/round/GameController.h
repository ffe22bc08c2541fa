#pragma once

#include "engine/scene/Component.h"
#include "game/round/rules/BoosterType.h"
#include "game/round/rules/RoundTotals.h"

#include <memory>
#include <string>
#include <vector>

Q_MOC_INCLUDE("game/round/RoundScreen.h")

namespace App
{

struct RoundContext;
class RoundScreen;

/// Plays one round at a time, and is the round's face to the rest of the game. The menu calls `InitCards`, the booster
/// slots call `StartLevel`, and after `ExitLevel` the reward popups read the totals from here.
///
/// The rules are in rules/ and need no scene; the parts that play them out over time are in flow/.
class GameController : public Engine::Component, public RoundTotals
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::RoundScreen* screen MEMBER mScreen REQUIRED)
    /// What covers the main scene until it has something to show.
    Q_PROPERTY(QQuickItem* backgroundView MEMBER mBackgroundView)

public:
    using BoosterType = App::BoosterType;

    explicit GameController(QQuickItem* parent = nullptr);
    ~GameController() override;

    /// Null while there is no main scene.
    static GameController* Instance();

    /// Chooses the next round's game, and with it `mCardsCount`.
    void InitCards();
    /// Starts the round that `InitCards` chose. Does nothing while one is under way.
    void StartLevel();
    /// Ends a finished round, or leaves an unfinished one and forfeits its winnings.
    Q_INVOKABLE void ExitLevel();

    void ShowView();
    void HideView();

    Q_INVOKABLE void ShowPausePopup(bool showAd = false);
    void ShowBoosterSlotsPopup();
    void ShowLockedChestsPopup();
    void ShowPuzzlePopup();
    /// The overlay that blocks the screen while an ad or the store is on its way.
    void ShowPreloader(bool value);

    void ShowAdBreakInterstitial(const std::string& location, bool withRewards);
    /// Whether a full-screen ad is on the screen.
    static bool CheckShowingAd();

    /// True from `StartLevel` to `ExitLevel`.
    bool Started() const;
    /// No ball is left to draw.
    bool Finished() const;
    /// Whether the number has been drawn in this round.
    bool CheckLevelNumber(int number) const;

    /// The spins of the booster slots that were bought for this round.
    int BoosterRolls() const { return mBoosterRolls; }
    void SetBoosterRolls(int rolls) { mBoosterRolls = rolls; }

    Q_INVOKABLE void OnColliderListClicked();
    Q_INVOKABLE void OnBallsPanelBtClick();
    Q_INVOKABLE void OnBallsPanelClicked();
    Q_INVOKABLE void OnTutorialDialogNextButtonPressed();
    Q_INVOKABLE void OnTutorialDialogOptionsButtonPressed();
    Q_INVOKABLE void OnTutorialDialogGameDoneButtonPressed();
    Q_INVOKABLE void OnAdBreakPopupHidden();

    /// 1 to 4.
    int mCardsCount = 1;
    /// What the booster slots hand to the round.
    std::vector<BoosterType> mAdditionalLevelBoosters;
    /// Spares the next round its opening interstitial.
    bool DisableInterstitialAdOnce = false;
    /// True from the choice of the tutorial until it has been played to its end.
    bool inTutorialGame = false;
    bool galleryStateOnLevelStart = false;
    /// The level whose dauber the level-up popup has shown, for the menu to celebrate; 0 for none.
    int mNewDauberLevel = 0;

protected:
    int CreationPriority() const override { return -1; }
    void OnCreated() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    void CountGameAndShowAds();
    void StopRound();
    void CompleteRound();
    void ForfeitRound();
    static void ShowMainMenu();

    RoundScreen* mScreen = nullptr;
    QQuickItem* mBackgroundView = nullptr;
    int mBoosterRolls = 0;
    std::unique_ptr<RoundContext> mRound;
};

}
