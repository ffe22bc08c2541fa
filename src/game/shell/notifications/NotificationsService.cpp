/*
 * Fills the list of reminders: two early ones in a first session, a long series that asks the
 * player to return, and one a day for the daily reward. Times count from the moment of scheduling.
 * The points and the level in a text are also those of that moment, so a text goes stale until the
 * reminders are created again.
 */
#include "game/shell/notifications/NotificationsService.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/platform/Platform.h"
#include "framework/container/IContainerLifeCycle.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/notifications/NotificationsManager.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include <array>
#include <optional>

namespace App
{

using namespace Engine;

namespace
{

// Offsets for `AddReturnReminder`, which reads them as minutes in dev mode. The last one, 696
// hours, is 29 days away.
constexpr std::array USER_BACK_HOURS = {4,   53,  77,  101, 125, 149, 168, 192, 216, 240, 264, 288, 312, 336, 360,
                                        384, 408, 432, 456, 480, 504, 528, 552, 576, 600, 624, 648, 672, 696};
// One hour past each full day: 25 is 24 + 1, and 145 is 6 * 24 + 1. These stay hours in dev mode
// too.
constexpr std::array DAILY_BONUS_HOURS = {25, 49, 73, 97, 121, 145};

constexpr int RETURN_TEXTS = 7;
constexpr int TEXT_ATTEMPTS = 3;
constexpr auto POINTS_PLACEHOLDER = "%BINGO%";
constexpr auto LEVEL_PLACEHOLDER = "%LEVEL%";

std::string Translate(const std::string& term)
{
    // A term with no translation is shown as the term itself.
    return Platform::Translations().Find(term).value_or(term);
}

std::string ReturnText(int number)
{
    return Translate("PUSH_NOTIFY_RETURN_" + std::to_string(number));
}

/// The last text is never the first choice: it stands in for one that needs the points.
std::optional<std::string> PickReturnText(bool pointsAreKnown)
{
    // Tries neighbouring texts and wraps after the last: a start at 6 tries 6, 7 and then 1, as 7
    // % 7 + 1 is 1.
    int number = Random::Incidental().Range(1, RETURN_TEXTS);
    for (int attempt = 0; attempt < TEXT_ATTEMPTS; ++attempt, number = number % RETURN_TEXTS + 1)
    {
        std::string text = ReturnText(number);
        if (pointsAreKnown || text.find(POINTS_PLACEHOLDER) == std::string::npos)
            return text;
    }
    // Every text tried needs the points, so the caller leaves this reminder out.
    return std::nullopt;
}

}

NotificationsService::NotificationsService(Corvana::Framework::INotificationsAnalyticsTracker* analyticsTracker,
                                           Corvana::Framework::IContainerLifeCycle& containerLifeCycle)
    : Notifications(analyticsTracker), mContainerLifeCycle(containerLifeCycle)
{
    mContainerLifeCycle.OnContainerApplicationPause.Add(this, &NotificationsService::OnApplicationPause);
}

void NotificationsService::Dispose()
{
    Notifications::Dispose();
    mContainerLifeCycle.OnContainerApplicationPause.Remove(GetScope());
}

bool NotificationsService::CheckNotificationsEnabled()
{
    return !CheckSystemAsksPermissions() || (NotificationsManager::CheckTotalGamesCountForNotifications() &&
                                             !PlayerPrefsHelper::CheckFirstGameCurrentlyActive());
}

void NotificationsService::CreateNotifications()
{
    AddFirstDayReminders();
    AddReturnReminders();
    for (const int hours : DAILY_BONUS_HOURS)
        AddNotification(Time::UtcNow() + std::chrono::hours(hours), Translate("PUSH_NOTIFY_CAPTION_DAILY_REWARD"),
                        Translate("PUSH_NOTIFY_DAILY_REWARD"));
}

void NotificationsService::AddFirstDayReminders()
{
    if (!AppConfig::GetNotificationsD0Enabled())
        return Console::Info("[NotificationsController] D0 notifications - disabled");
    if (!NotificationsManager::FirstSession())
        return Console::Info("[NotificationsController] D0 notifications - enabled, but not first session");

    Console::Info("[NotificationsController] D0 notifications - added");
    // These two texts are sent as they are, without the replacement done in `AddReturnReminders`,
    // so neither may contain a placeholder.
    AddReturnReminder(1, ReturnText(5));
    AddReturnReminder(2, ReturnText(1));
}

void NotificationsService::AddReturnReminders()
{
    const auto& userData = UserData::Instance();
    const int nextLevelPoints = UserLevelController::GetLevelPoints(userData.userLevel + 1);
    // What is still missing for the next level: with 420 points and a threshold of 500, the text
    // says 80. A threshold of 0 or less counts as unknown. The difference then means nothing, and
    // `PickReturnText` passes over the texts that would show it.
    const std::string points = std::to_string(nextLevelPoints - userData.GetBingoPoints());
    const std::string level = std::to_string(userData.userLevel);

    for (const int offset : USER_BACK_HOURS)
    {
        if (const auto text = PickReturnText(nextLevelPoints > 0))
            AddReturnReminder(offset,
                              ReplaceAll(ReplaceAll(*text, POINTS_PLACEHOLDER, points), LEVEL_PLACEHOLDER, level));
    }
}

void NotificationsService::AddReturnReminder(int offset, const std::string& text)
{
    const std::chrono::minutes unit = AppConfig::DevMode() ? 1min : 60min;
    AddNotification(Time::UtcNow() + offset * unit, Translate("PUSH_NOTIFY_CAPTION_RETURN"), text);
}

}
