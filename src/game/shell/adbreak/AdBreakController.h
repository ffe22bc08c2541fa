#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <QPointer>

namespace Engine
{
class Popup;
}

namespace App
{

/// Decides after each ball whether the round takes a break for an interstitial, and opens the popup that announces it.
/// A round has at most one break.
class AdBreakController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* AD_BREAK_POPUP_NAME_1 = "AdBreakPopup1";
    static constexpr const char* AD_BREAK_POPUP_NAME_2 = "AdBreakPopup2";
    static constexpr const char* AD_BREAK_POPUP_NAME_3 = "AdBreakPopup3";
    /// From the ball that starts a break to its popup, in game time.
    static constexpr Engine::Seconds POPUP_SHOW_DELAY{2};

    using Component::Component;

    /// A break is announced or its popup is open. No ball is drawn meanwhile.
    static inline bool AdBreakPopupActive = false;
    /// The break's interstitial has been asked for and has not ended.
    static inline bool AdBreakInterstitialInProgress = false;

    void OnRoundStart();
    /// Calls off a break that is announced or open.
    void OnRoundEnd();
    /// The bingos of the latest daub.
    void SetCurrentBingoCount(int count) { mCurrentBingoCount = count; }
    void TryShowAdBreak(int levelBallsLeft, int currentBallsCount);

private:
    Engine::Task<> ShowPopup(int mode);

    int mRoundsSinceBreak = 0;
    bool mBreakShown = false;
    int mCurrentBingoCount = 0;
    QPointer<Engine::Popup> mPopup;
    Engine::Scope mAnnouncement;
};

}
