#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/ads/RewardPayment.h"

namespace App
{

/// The button that sells an extra by the rule of `RewardPayment`. It keeps its price current, takes the skip or shows
/// the video, and then raises `OnPaid`. From the press on it is locked, until the video fails or, once paid, until it
/// is offered again by `Reset` or by becoming visible anew.
///
///     RewardButtonUi { objectName: "Double"; term: "DOUBLE"; location: "Win double reward" }
class RewardButton : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The video's placement, and the location that a spent skip is reported under.
    Q_PROPERTY(QString location MEMBER mLocation REQUIRED)
    Q_PROPERTY(bool mayBeFree MEMBER mMayBeFree)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY changed)
    /// Whether a press would be taken now.
    Q_PROPERTY(bool available READ IsAvailable NOTIFY changed)
    Q_PROPERTY(bool free READ IsFree NOTIFY changed)
    Q_PROPERTY(bool forSkip READ IsForSkip NOTIFY changed)
    Q_PROPERTY(int skips MEMBER mSkips NOTIFY changed)

public:
    using Component::Component;

    RewardPrice Price() const { return mPrice; }
    bool IsFree() const { return mPrice == RewardPrice::Free; }
    bool IsForSkip() const { return mPrice == RewardPrice::Skip; }

    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    bool IsAvailable() const { return mInteractable && mState == State::Offered; }
    bool IsWaitingForAd() const { return mState == State::WaitingForAd; }

    void Reset();
    Q_INVOKABLE void OnPressed();

    /// Raised for every press that is taken, even when there turns out to be no video.
    Engine::Event<RewardPrice> OnChosen;
    /// A video is about to start; `OnPaid` or `OnAdFailed` follows.
    Engine::Event<> OnAdStarted;
    Engine::Event<> OnAdFailed;
    Engine::Event<RewardPrice> OnPaid;

signals:
    void changed();

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    enum class State
    {
        Offered,
        WaitingForAd,
        Paid,
    };

    void Refresh();
    void ShowAd();
    void OnAdResult(bool success);
    void Grant();
    void SetState(State state);

    QString mLocation;
    bool mMayBeFree = true;
    bool mInteractable = true;
    RewardPrice mPrice = RewardPrice::Ad;
    int mSkips = 0;
    State mState = State::Offered;
};

}
