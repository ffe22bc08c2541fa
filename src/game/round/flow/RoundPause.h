#pragma once

#include "engine/core/Scope.h"
#include "game/shell/config/ConfigKeys.h"

#include <QPointer>

#include <string>

namespace Engine
{
class Popup;
}

namespace App
{

struct RoundContext;

/// Everything that holds a round up: its popups, the application going to the background, and interstitials.
class RoundPause : public Engine::Scoped
{
public:
    explicit RoundPause(RoundContext& round);

    /// These open a popup only while the round is active.
    void ShowPausePopup(bool showAd);
    void ShowPopupByMode(BallsPanelMode mode);
    void HideAnotherPopup();

    void HandleApplicationPause(bool pause);
    /// Spares a player who is still learning the game or has no points on this map.
    void TryShowInterstitial(const std::string& location);
    void ShowAdBreakInterstitial(const std::string& location, bool withRewards);

private:
    Engine::Popup* ShowListPopup(const std::string& name);
    void ShowBallsPopup();
    void OnPausePopupShown();
    void OnPausePopupHidden();
    void OnAdDisplayFailed();
    void Resume();

    RoundContext& mRound;
    /// The one popup that the round has open.
    QPointer<Engine::Popup> mPopup;
};

}
