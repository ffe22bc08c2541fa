/*
 * Passes the developer's shortcuts on to the menu, the tickets, the purchases and the ads, and
 * wipes stored data on request. Only the autoplay switch has state of its own.
 */
#include "game/meta/menu/DeveloperButtons.h"

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/player/UserData.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/services/Services.h"
#include "sdk/Installed.h"
#include "sdk/SocialNetwork.h"

#include <filesystem>

namespace App
{

void DeveloperButtons::OnAutoplayPressed()
{
    mAutoplay = !mAutoplay;
    // The menu gets a copy of the switch, so a change made there would not show on this button.
    MainMenuController::Instance()->debugAutoplayState = mAutoplay;
    emit autoplayChanged();
}

void DeveloperButtons::OnGetItemPressed()
{
    MainMenuController::Instance()->GrabCollectionItem();
}

void DeveloperButtons::OnGetTicketsPressed()
{
    // Needs the main scene, without which there is no tickets controller.
    TicketsController::Instance()->DebugGetTickets();
}

void DeveloperButtons::OnConsumeIAPsPressed()
{
    IAPService::SetDebugConsumeIAPs(true);
    UserData::Instance().noAds.SetValue(false);
    UserData::Instance().hasPaid.SetValue(0);
}

void DeveloperButtons::MediationDebug()
{
    Services::AdService()->ShowDebugView();
}

void DeveloperButtons::OnClearDataClick()
{
    if (auto& network = Sdk::Get<Sdk::ISocialNetwork>(); network.IsLoggedIn())
        network.LogOut();
    Engine::Preferences::DeleteAll();
    // Saves the emptied preferences at once.
    Engine::Preferences::Save();
    // Removes the folder itself along with its contents. A failure throws, and the download cache
    // below is then left as it was.
    std::filesystem::remove_all(Engine::Folders::Temporary());
    Services::DownloadableAssetsService()->ClearCache();
}

}

#include "moc_DeveloperButtons.cpp"
