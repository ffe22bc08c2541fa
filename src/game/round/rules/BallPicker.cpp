/*
 * Decides which number each draw gives and keeps the count of balls left. The constructor gathers
 * the cards' distinct numbers and may prepare a list of balls. `Draw` then tries a forced gift
 * ball, the list, a lucky extra ball and finally a common ball, in that order. Afterwards it
 * records the number as drawn and strikes it from the cards' numbers, which the next choices rely
 * on.
 */
#include "game/round/rules/BallPicker.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/shell/random/Shuffler.h"

#include <algorithm>

namespace App
{
namespace
{

using Engine::Console;
using Engine::Format;
using Engine::Random;

int AnyBall()
{
    // The upper bound of `Range` is exclusive, hence the added one.
    return Random::Global().Range(1, BALLS_COUNT + 1);
}

// The list must not be empty; `at` throws if it is.
int AnyOf(const std::vector<int>& numbers)
{
    return numbers.at(Random::Global().Range(0, static_cast<int>(numbers.size())));
}

bool Holds(const auto& numbers, int number)
{
    return std::ranges::find(numbers, number) != numbers.end();
}

/// The first acceptable number from `start` upwards, going round from 75 to 1.
std::optional<int> WalkFrom(int start, const auto& isAcceptable)
{
    // From 74 the walk tries 74, 75, 1, 2 and so on, visiting each number once.
    for (int step = 0; step < BALLS_COUNT; ++step)
    {
        if (const int number = (start - 1 + step) % BALLS_COUNT + 1; isAcceptable(number))
            return number;
    }
    return std::nullopt;
}

// The pointer leads into the caller's cards, so it is good only as long as they are.
const CellState* FindGiftCell(BallPicker::Cards cards)
{
    for (const CardState& card : cards)
    {
        const auto cell = std::ranges::find(card.Cells(), BoosterType::Gift, &CellState::booster);
        if (cell != card.Cells().end())
            return &*cell;
    }
    return nullptr;
}

}

BallPicker::BallPicker(const RoundPlan& plan, Cards cards)
    : mUserLuck(plan.luck), mLevelTableData(plan.row), mLevelBallsLeft(plan.balls)
{
    for (const CardState& card : cards)
    {
        for (const CellState& cell : card.Cells())
        {
            // A number that several cards share is entered once, so a single erase in `Draw`
            // removes it.
            if (cell.mNumber > 0 && !IsAwaited(cell.mNumber))
                mCardsNumbers.push_back(cell.mNumber);
        }
    }

    if (plan.HasFixedBalls())
    {
        const std::vector<int>& balls = plan.predefinedGame->Balls;
        mPredefinedBalls.emplace(balls.begin(), balls.end());
        // The last two balls of a fixed game are held back as extra balls: a list of 32 starts the
        // round with 30.
        mLevelBallsLeft = static_cast<int>(balls.size()) - EXTRA_BALLS;
    }
    else if (plan.PrecomputesBalls())
        GeneratePredefinedBalls(plan.balls + plan.boosterBalls);
    mStartLevelBallsCount = mLevelBallsLeft;
}

int BallPicker::Draw(Cards cards)
{
    // The choice must come before the count goes down, because the gift step and the last extra
    // ball are recognised by `mLevelBallsLeft`.
    const int number = GenerateNextBall(cards);
    mDroppedDigit.push_back(number);
    mLevelNumbers.set(number - 1);
    std::erase(mCardsNumbers, number);
    --mLevelBallsLeft;
    return number;
}

void BallPicker::AddBoosterBall()
{
    ++mBallsFromBoost;
    ++mLevelBallsLeft;
}

void BallPicker::AddExtraBalls()
{
    mLevelBallsLeft = EXTRA_BALLS;
    mGenerateLuckyExtraBall = true;
}

void BallPicker::ForceGiftBall(Cards cards)
{
    int balls = mStartLevelBallsCount;
    if (mPredefinedBalls)
    {
        // A list that already holds the gift's number will bring it without help.
        const CellState* gift = FindGiftCell(cards);
        if (!gift || Holds(*mPredefinedBalls, gift->mNumber))
            return;
        balls = static_cast<int>(mPredefinedBalls->size()) - EXTRA_BALLS;
    }
    const auto shareOfBalls = [balls](float share) { return static_cast<int>(share * static_cast<float>(balls)); };
    // With 30 balls the step lies from 3 to 17. Step 3 means the fourth draw, and each booster
    // ball added before then puts it off by one.
    mGiftNumberStep = Random::Global().Range(shareOfBalls(0.1f), shareOfBalls(0.6f));
}

void BallPicker::GeneratePredefinedBalls(int count)
{
    std::vector<int> balls = mCardsNumbers;
    Shuffler::Shuffle(balls);

    const auto numbersCount = static_cast<float>(balls.size());
    // With luck 0.5, 24 card numbers and a count of 30, 12 balls come from the cards and 18 are
    // misses. Negative luck gives only misses.
    const int lucky = std::min(std::max(count, 0), static_cast<int>(std::clamp(mUserLuck, 0.f, 1.f) * numbersCount));
    Console::Info(Format("\tnumbers.Count = {0}", balls.size()));
    Console::Info(Format("\tlucky balls = {0}", lucky));
    Console::Info(Format("\tUserLuck (real) = {0}", static_cast<float>(lucky) / numbersCount));
    balls.resize(lucky);

    while (std::ssize(balls) < count)
    {
        const auto miss = WalkFrom(AnyBall(), [&](int number) { return !IsAwaited(number) && !Holds(balls, number); });
        // When no number off the cards is left, the list stays shorter than `count`.
        if (!miss)
            break;
        balls.push_back(*miss);
    }

    for (int pass = 0; pass < 3; ++pass)
        Shuffler::Shuffle(balls);
    // Appended after the shuffles so that the zeros stay at the end, where the extra balls are
    // drawn.
    balls.insert(balls.end(), EXTRA_BALLS, 0);
    mPredefinedBalls.emplace(balls.begin(), balls.end());
}

int BallPicker::GenerateNextBall(Cards cards)
{
    if (mGiftNumberStep == mStartLevelBallsCount - mLevelBallsLeft)
    {
        mGiftNumberStep.reset();
        return GenerateGiftBall(cards);
    }
    // An entry is used up even when it is 0 or already drawn; the ball is then chosen below.
    if (mPredefinedBalls && !mPredefinedBalls->empty())
    {
        const int listed = mPredefinedBalls->front();
        mPredefinedBalls->pop_front();
        // A ball that was chosen on the spot may have taken the number meanwhile.
        if (listed > 0 && !IsDrawn(listed))
            return listed;
    }
    // The first extra ball is the lucky one half of the time. If it was not, the last one is, as
    // the count is then 1.
    if (mGenerateLuckyExtraBall && (mLevelBallsLeft == 1 || Random::Global().Value() < 0.5f))
    {
        mGenerateLuckyExtraBall = false;
        return GenerateLuckyExtraBall(cards);
    }
    return GenerateCommonBall();
}

int BallPicker::GenerateCommonBall() const
{
    constexpr int REDRAWS = 2;

    const float roll = Random::Global().Value();
    if (roll < mUserLuck)
        return AnyOf(mCardsNumbers);

    // Luck of 0.3 draws a card number on a roll below 0.3. Luck of -0.3 keeps off the cards on
    // such a roll. Zero luck does neither.
    const bool avoidsCards = roll < -mUserLuck;
    const auto isAcceptable = [&](int number) { return !IsDrawn(number) && !(avoidsCards && IsAwaited(number)); };
    int candidate = AnyBall();
    // Fresh tries come before the walk, which would otherwise favour numbers that follow a run of
    // drawn ones.
    for (int redraw = 0; redraw < REDRAWS && !isAcceptable(candidate); ++redraw)
        candidate = AnyBall();
    const std::optional<int> number = WalkFrom(candidate, isAcceptable);
    // Reached, for instance, when cards are to be avoided but every other number has been drawn.
    return number ? *number : AnyOf(mCardsNumbers);
}

int BallPicker::GenerateGiftBall(Cards cards) const
{
    const CellState* gift = FindGiftCell(cards);
    return gift && !gift->mComplete && IsAwaited(gift->mNumber) ? gift->mNumber : GenerateCommonBall();
}

int BallPicker::GenerateLuckyExtraBall(Cards cards) const
{
    Console::Info("+++ GenerateLuckyExtraBall");
    if (const auto& row = mLevelTableData)
    {
        Console::Info(
            Format("+++ {0} {1} {2}", row->lastBallsChanceBingo, row->lastBallsChanceMatch, mCardsNumbers.size()));
        if (Random::Global().Value() <= row->lastBallsChanceBingo)
        {
            Console::Info("+++ Try bingo");
            std::vector<int> winning;
            for (const CardState& card : cards)
            {
                for (const CellState& cell : card.Cells())
                {
                    // A number that completes a bingo on two cards is listed twice and so is twice
                    // as likely.
                    if (cell.mLastForBingo && IsAwaited(cell.mNumber))
                        winning.push_back(cell.mNumber);
                }
            }
            Console::Info(Format("+++ potential bingo cells count = {0}", winning.size()));
            if (!winning.empty())
                return AnyOf(winning);
        }
        // This second roll also happens when the bingo roll succeeded but found no cell.
        if (Random::Global().Value() <= row->lastBallsChanceMatch)
        {
            Console::Info("+++ Try card number");
            return AnyOf(mCardsNumbers);
        }
    }
    Console::Info("+++ Generate common ball");
    return GenerateCommonBall();
}

bool BallPicker::IsAwaited(int number) const
{
    return Holds(mCardsNumbers, number);
}

}
