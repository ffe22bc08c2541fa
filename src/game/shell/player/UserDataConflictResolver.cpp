/*
 * Compares two data levels to pick a popup, binds its buttons to the two answers and hands the
 * chosen side's numbers to the caller's callback. `ResolveUserData` stores both sides, and a press
 * later leads through `StayWithCurrentData` or `ReplaceData` to `Answer`. One question is open at
 * a time, and a set `mPopup` is what marks it as open.
 */
#include "game/shell/player/UserDataConflictResolver.h"

#include "engine/core/Console.h"
#include "engine/ui/Popups.h"
#include "game/shell/player/UserDataMergePopup.h"

#include <utility>

namespace App
{

using namespace Engine;

void UserDataConflictResolver::ResolveUserData(int currentDataLevel, int loadedDataLevel, int currentTrueLevel,
                                               int loadedDataTrueLevel, Callback callback)
{
    mCurrentDataLevel = currentDataLevel;
    mLoadedDataLevel = loadedDataLevel;
    mCurrentTrueLevel = currentTrueLevel;
    mLoadedDataTrueLevel = loadedDataTrueLevel;
    mCallback = std::move(callback);

    // A question that is asked again replaces the one on the screen.
    if (mPopup)
        mPopup->Hide(true);
    // Only the data levels decide here; the true levels are just carried along. With 3 on the
    // device and 5 in the account the first popup appears and its first button takes the account.
    // A tie such as 4 and 4 counts as the device's case, where the first button stays.
    const bool accountIsAhead = currentDataLevel < loadedDataLevel;
    mPopup = qobject_cast<UserDataMergePopup*>(Popups::Create(accountIsAhead ? mMerge1Popup : mMerge2Popup));
    if (!mPopup)
        return Console::Error("[UserDataConflictResolver] The merge popup is not a UserDataMergePopup");

    const auto take = &UserDataConflictResolver::ReplaceData;
    const auto stay = &UserDataConflictResolver::StayWithCurrentData;
    mPopup->FirstButtonPressed.Add(this, accountIsAhead ? take : stay);
    mPopup->SecondButtonPressed.Add(this, accountIsAhead ? stay : take);
    Popups::Show(mPopup);
}

void UserDataConflictResolver::StayWithCurrentData()
{
    Console::Info("STAY WITH LOCAL DATA");
    Answer(mCurrentDataLevel, mCurrentTrueLevel);
}

void UserDataConflictResolver::ReplaceData()
{
    Console::Info("SWITCH TO SERVER DATA");
    Answer(mLoadedDataLevel, mLoadedDataTrueLevel);
}

// Either answer closes the question, and a second press of the closing popup answers nothing.
void UserDataConflictResolver::Answer(int level, int trueLevel)
{
    if (!mPopup)
        return;
    std::exchange(mPopup, nullptr)->Hide();
    // The member is emptied before the call, so a callback that asks a new question does not lose
    // the one it has just stored.
    if (const Callback callback = std::exchange(mCallback, {}))
        callback(level, trueLevel);
}

}

#include "moc_UserDataConflictResolver.cpp"
