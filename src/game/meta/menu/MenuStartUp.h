#pragma once

#include "engine/core/Task.h"
#include "framework/util/EventDispatcher.h"

namespace App
{

class MainMenuController;

/// Dispatched once, when the player can begin to play.
struct AppReadyEvent : Corvana::Framework::IEvent
{
};

/// The road from the loading screen to play: consent, then the very first round for a new player or the menu for a
/// returning one. Nothing else happens until the privacy policy is approved.
class MenuStartUp
{
public:
    explicit MenuStartUp(MainMenuController& menu) : mMenu(menu) {}

    Engine::Task<> Run();

private:
    Engine::Task<> AskForConsent();
    void SkipTutorialUnlessDue();
    void InitFeatures();

    MainMenuController& mMenu;
};

}
