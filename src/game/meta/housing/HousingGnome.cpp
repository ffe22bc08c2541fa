/*
 * Drives the gnome's pose and his speech bubble. A visit picks an animation and a line, waits for
 * `mBubbleDelay`, and then shows the bubble while he talks for 1.5 seconds. From then on, taps
 * turn the page, hide the bubble or bring up a new line. The delay and the talking share
 * `_gnomeBubbleRoutine`, which is cleared before each new timer, so a later step replaces an
 * earlier one.
 */
#include "game/meta/housing/HousingGnome.h"

#include "engine/core/Random.h"
#include "engine/scene/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/housing/HousingProgress.h"

#include <utility>

using namespace Engine;

namespace App
{

namespace
{

constexpr const char* HOUSING_BUBBLE_WELCOME = "HOUSING_BUBBLE_WELCOME";
constexpr const char* HOUSING_BUBBLE_GET_FIRST_ITEM_1 = "HOUSING_BUBBLE_GET_FIRST_ITEM_1";
constexpr const char* HOUSING_BUBBLE_GET_FIRST_ITEM_2 = "HOUSING_BUBBLE_GET_FIRST_ITEM_2";
// A prefix: `RandomVariant` appends a number, counted from 1.
constexpr const char* HOUSING_BUBBLE_GET_ITEM_VAR = "HOUSING_BUBBLE_GET_ITEM_VAR_";
constexpr const char* HOUSING_BUBBLE_IDLE_VAR = "HOUSING_BUBBLE_IDLE_VAR_";
constexpr int GET_ITEM_VARIANTS = 5;
constexpr int IDLE_VARIANTS = 20;
constexpr Seconds TALK_DURATION{1.5};

QString RandomVariant(const char* prefix, int variants)
{
    // The upper bound is one past the last variant: 5 variants give `Range(1, 6)`, for the endings
    // 1 to 5.
    return prefix + QString::number(Random::Incidental().Range(1, variants + 1));
}

}

void HousingGnome::PlayGnomeAnimation(int itemIndex)
{
    mBubble->Hide(true);
    const int items = HousingProgress::Current().ItemsCollected;
    // Needs both a newly completed item and a total of one. A later visit with that one item
    // passes -1 and gets idle chat.
    _fistItem = itemIndex != -1 && items == 1;

    // Tested before -1, so that a first visit without an item gets the greeting. The stored key
    // keeps it from coming twice.
    if (items == 0 && !Preferences::HasKey(PREFS_WELCOME_SHOWN))
    {
        Preferences::SetInt(PREFS_WELCOME_SHOWN, 1);
        PlayGnomeAnimation(mWelcomeAnimation, HOUSING_BUBBLE_WELCOME);
    }
    else if (itemIndex == -1)
        PlayGnomeIdleAnimation();
    else if (_fistItem)
        PlayGnomeAnimation(mCongratulationsAnimation, HOUSING_BUBBLE_GET_FIRST_ITEM_1);
    else
        PlayGnomeAnimation(mCongratulationsAnimation, RandomVariant(HOUSING_BUBBLE_GET_ITEM_VAR, GET_ITEM_VARIANTS));
}

void HousingGnome::PlayGnomeIdleAnimation()
{
    const int choice = Random::Incidental().Range(0, static_cast<int>(mIdleAnimations.size()));
    // The empty term leaves the choice of line to `ShowGnomeBubble`, when the bubble appears.
    PlayGnomeAnimation(mIdleAnimations.value(choice), {});
}

void HousingGnome::PlayGnomeAnimation(const QString& animation, const QString& term)
{
    mAnimation = animation;
    SetTalking(false);
    // Makes `OnFrame` ignore taps during the delay, so that a tap cannot put an idle line ahead of
    // this one.
    mBubblePending = true;
    _gnomeBubbleRoutine.Clear();
    _gnomeBubbleRoutine.After(Seconds(mBubbleDelay), [this, term] { ShowGnomeBubble(term); });
}

void HousingGnome::ShowGnomeBubble(const QString& term)
{
    mBubblePending = false;
    mBubbleTerm = term.isEmpty() ? RandomVariant(HOUSING_BUBBLE_IDLE_VAR, IDLE_VARIANTS) : term;
    // The pose he falls back to when the talking ends.
    mAnimation = mIdleAnimations.value(0);
    SetTalking(true);
    mBubble->Show();
    // Without this, the first page's timer would cut short the talking on a page that a tap
    // brought up.
    _gnomeBubbleRoutine.Clear();
    _gnomeBubbleRoutine.After(TALK_DURATION, [this] { SetTalking(false); });
}

void HousingGnome::SetTalking(bool talking)
{
    mTalking = talking;
    emit changed();
}

void HousingGnome::OnFrame()
{
    if (mBubblePending || !Input::PointerWentDown() || Popups::IsAnyVisible())
        return;

    // After the first item, one tap turns to the second page and the next hides the bubble. A
    // bubble that is neither shown nor hidden ignores the tap.
    if (mBubble->IsShown())
    {
        if (std::exchange(_fistItem, false))
            ShowGnomeBubble(HOUSING_BUBBLE_GET_FIRST_ITEM_2);
        else
            mBubble->Hide();
    }
    else if (mBubble->IsHidden())
        ShowGnomeBubble();
}

void HousingGnome::OnDisabled()
{
    _gnomeBubbleRoutine.Clear();
}

}

#include "moc_HousingGnome.cpp"
