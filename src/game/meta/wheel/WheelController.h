#pragma once

namespace App
{

/// How many of the day's spins have been used, and when the next free one is due.
class WheelController
{
public:
    static constexpr int MAX_COUNT_FREE_WHEEL = 1;
    /// The placement of a spin's video, and the location that its skip is reported under.
    static constexpr const char* PLACEMENT = "Wheel spin reward";

    /// When a new day's spins are due, gives them back and queues the wheel. At most once in a run.
    static bool CheckFreeWheelReady();
    static void SaveWheelFreeTriesUsedTime();

    static int WheelFreeSpinUsedCount();
    static void SetWheelFreeSpinUsedCount(int count);
    /// Those paid for by a skip count too.
    static int WheelRewardedSpinUsedCount();
    static void SetWheelRewardedSpinUsedCount(int count);

    static bool HasFreeSpin() { return WheelFreeSpinUsedCount() < MAX_COUNT_FREE_WHEEL; }
    static bool HasRewardedSpins();
    static int SpinsUsed() { return WheelFreeSpinUsedCount() + WheelRewardedSpinUsedCount(); }
    /// Uses up the free spin, or else a paid one.
    static void MarkSpin();

    static inline bool Shown = false;
};

}
