#pragma once

#include "engine/core/Task.h"

#include <string>

namespace App
{

class MainMenuController;

/// What the menu does with a round's outcome. It raises the level one step at a time, each with its own celebration;
/// when no further level is reached it hands out what is left: a housing part, unlocked features, tickets, a dauber.
class PostRoundSteps
{
public:
    explicit PostRoundSteps(MainMenuController& menu) : mMenu(menu) {}

    /// Credits, without any popup, all that an earlier run won but did not get to hand out.
    static void PayLeftovers();

    /// Whether the points are enough for a level that has not been celebrated yet.
    static bool IsLevelUpDue();
    /// True when a level-up is under way. That ends in the menu's `Refresh`, which asks again.
    bool CheckNewLevel();
    /// Ends when the player has closed the item's popup, and has left the house if it led there.
    Engine::Task<> GrabCollectionItem();

private:
    void NoteUnlocks();
    Engine::Task<> CelebrateLevel(int level);

    Engine::Task<> PostProcessCheckNewLevel();
    Engine::Task<> ShowCollectionItemPopup(std::string popupName, int itemIndex, int collected, int total);
    void PlayUnlocks();

    MainMenuController& mMenu;
    /// Until the level's popup has paid its reward.
    bool mCelebrating = false;

    // The effects that level-ups owe, played after the last of them.
    bool mShowHousingButtonPointer = false;
    bool mShowGalleryUnlock = false;
    bool mShowDaubersCollectionUnlock = false;
};

}
