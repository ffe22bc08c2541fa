#pragma once

#include "engine/ui/Popup.h"
#include "engine/ui/Tween.h"
#include "game/meta/wheel/WheelReward.h"
#include "game/shell/ads/RewardPayment.h"

#include <string>

namespace App
{

class RewardButton;

/// The fortune wheel: one free spin a day, then a few for a skip or a video each. A spin's prize is settled as it
/// starts, and `WheelRewardsPopup` pays it.
class WheelPopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/shell/ads/RewardButton.h")
    /// The part that turns, with its twelve `WheelSector`s in order.
    Q_PROPERTY(QQuickItem* wheel MEMBER mWheel REQUIRED)
    Q_PROPERTY(App::RewardButton* spinButton MEMBER mSpinButton REQUIRED)

    Q_PROPERTY(bool freeSpinOffered READ IsFreeSpinOffered NOTIFY changed)
    Q_PROPERTY(bool paidSpinOffered READ IsPaidSpinOffered NOTIFY changed)
    Q_PROPERTY(bool spinning READ IsSpinning NOTIFY changed)
    Q_PROPERTY(bool won READ HasWon NOTIFY changed)
    Q_PROPERTY(int sector MEMBER mSector NOTIFY sectorChanged)

public:
    static constexpr Engine::Ease WHIRL_EASE = Engine::Ease::OutCubic;
    static constexpr float WHIRL_TIME_IN = 5;
    static constexpr float WHIRL_IDLE_ANIM_DUR = 20;
    static constexpr float WHIRL_TURNS_MIN = 2.5f;
    static constexpr float WHIRL_TURNS_MAX = 3.5f;

    using Popup::Popup;

    Q_INVOKABLE void OnFreeSpinButtonPressed();
    Q_INVOKABLE void OnHintButtonPressed();
    Q_INVOKABLE void HidePopup();

signals:
    void changed();
    void sectorChanged();

protected:
    void OnFirstRun() override;
    void OnDisabled() override;

private:
    enum class State
    {
        Idle,
        Spinning,
        /// At rest on the prize, until the popup that pays it has gone.
        Won,
    };

    bool IsFreeSpinOffered() const;
    bool IsPaidSpinOffered() const;
    bool IsSpinning() const { return mState == State::Spinning; }
    bool HasWon() const { return mState == State::Won; }

    void InitSectors();
    void Refresh();
    void SetState(State state);
    void DoIdleAnimation();
    void TurnTo(float rotation);

    void OnSpinChosen(RewardPrice price);
    void OnSpinPaid(RewardPrice price);
    void OnRewardedAdResult(const std::string& reward, bool success);
    void OnSpinButtonPressed(const std::string& source);
    Engine::Task<> Spin(std::string source);
    void OnSpinCompleted(const WheelReward& reward, const OwedPrize& owed, const std::string& source);

    QQuickItem* mWheel = nullptr;
    RewardButton* mSpinButton = nullptr;
    Engine::TweenHandle _idleTween;
    State mState = State::Idle;
    int mSector = 0;
};

}
