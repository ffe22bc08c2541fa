#pragma once

#include "game/round/rules/CardState.h"
#include "game/round/rules/RoundPlan.h"

#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace App
{

/// Counts a round's balls and chooses their numbers: from a fixed game, from a list computed in advance, or one by one.
/// Whichever way, no number comes twice.
class BallPicker
{
public:
    static constexpr int EXTRA_BALLS = 2;
    using Cards = std::span<const CardState>;

    BallPicker(const RoundPlan& plan, Cards cards);

    /// Draws a ball. `HasCardNumbersLeft` must hold.
    int Draw(Cards cards);

    void AddBoosterBall();
    /// Grants the two extra balls, of which one is chosen to help.
    void AddExtraBalls();
    /// Sees to it that the number of the cell with the gift is drawn.
    void ForceGiftBall(Cards cards);

    bool IsDrawn(int number) const { return number >= 1 && number <= BALLS_COUNT && mLevelNumbers[number - 1]; }
    /// In the order of drawing.
    const std::vector<int>& Drawn() const { return mDroppedDigit; }
    bool HasCardNumbersLeft() const { return !mCardsNumbers.empty(); }
    /// A round that has used up its list has no extra balls to give.
    bool IsListExhausted() const { return mPredefinedBalls && mPredefinedBalls->empty(); }

    int BallsLeft() const { return mLevelBallsLeft; }
    int BallsAtStart() const { return mStartLevelBallsCount; }
    int BallsFromBoost() const { return mBallsFromBoost; }

private:
    void GeneratePredefinedBalls(int count);
    int GenerateNextBall(Cards cards);
    int GenerateCommonBall() const;
    int GenerateGiftBall(Cards cards) const;
    int GenerateLuckyExtraBall(Cards cards) const;
    /// Whether the number is on a card and has not been drawn.
    bool IsAwaited(int number) const;

    float mUserLuck;
    std::optional<LevelRow> mLevelTableData;
    /// The balls to come; 0 stands for one that is chosen when it is drawn.
    std::optional<std::deque<int>> mPredefinedBalls;
    /// The cards' numbers that have not been drawn, each once.
    std::vector<int> mCardsNumbers;
    std::bitset<BALLS_COUNT> mLevelNumbers;
    std::vector<int> mDroppedDigit;
    int mLevelBallsLeft;
    int mStartLevelBallsCount = 0;
    int mBallsFromBoost = 0;
    std::optional<int> mGiftNumberStep;
    bool mGenerateLuckyExtraBall = false;
};

}
