#pragma once

#include <array>

namespace App
{

/// Which of the day's three chests have been opened, and when the next three are due.
class DailyBonusController
{
public:
    static constexpr int MAX_COUNT_DAILY_BONUS = 3;

    /// When a new day's chests are due, closes them all and queues their popup. At most once in a run.
    static bool CheckDailyBonusReady();
    static void SaveDailyBonusReceivedTime();

    static int DailyBonusRecievedCount();
    static void SetDailyBonusRecievedCount(int count);
    static int ChestsLeft() { return MAX_COUNT_DAILY_BONUS - DailyBonusRecievedCount(); }

    /// Whether each chest is open, from left to right.
    static std::array<bool, MAX_COUNT_DAILY_BONUS> GetChestState();
    static void SetChestState(int index);

    static inline bool Shown = false;
};

}
