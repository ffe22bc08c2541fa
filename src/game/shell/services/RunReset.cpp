/*
 * Clears static state class by class, in one plain sequence without conditions. Routines are not
 * dealt with here, as they must have gone beforehand. Whatever else comes to live in statics and
 * must not reach the next run needs a line of its own here.
 */
#include "game/shell/services/RunReset.h"

#include "engine/core/Application.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/meta/gallery/ImageLoader.h"
#include "game/meta/lands/ChooseMapPopup.h"
#include "game/meta/wheel/WheelController.h"
#include "game/round/setup/PredefinedGame.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/events/EventController.h"
#include "game/shell/notifications/PushServiceManager.h"
#include "game/shell/player/UserData.h"
#include "game/shell/start/PerformanceTelemetryInitializer.h"
#include "monetization/ads/AdTimeScaleController.h"
#include "monetization/platform/att/ATTGate.h"
#include "monetization/platform/social/SocialNetworkProvider.h"

namespace App
{

void ResetAfterRun()
{
    EventController::Reset();
    UserData::DestroyInstance();
    AppDataContainer::Reset();
    // Plain static flags: left true, they would carry over into the next run of the same process.
    AdBreakController::AdBreakPopupActive = false;
    AdBreakController::AdBreakInterstitialInProgress = false;
    DailyBonusController::Shown = false;
    WheelController::Shown = false;
    ChooseMapPopup::Reset();
    ImageLoader::Reset();
    PredefinedGame::Reset();
    PushServiceManager::Reset();
    // Clears `sTuner`, without which the next initializer would destroy itself as a duplicate.
    PerformanceTelemetryInitializer::Reset();
    Corvana::Social::SocialNetworkProvider::DeleteInstance();
    Corvana::Social::SocialProvider::ClearProfileCache();
    Corvana::Framework::ATT::ATTGate::Reset();
    Corvana::Framework::AdTimeScaleController::Reset();
    Engine::Application::Reset();
}

}
