/*
 * Holds the price table and the weighted draw for a spin, and turns the wheels' state into text
 * and back. Format writes two numbers per wheel, and Parse reads the same pairs while tolerating
 * damaged text.
 */
#include "game/round/slots/SlotRules.h"

#include "game/shell/random/RandomUtility.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace App::SlotRules
{

namespace
{

using enum BoosterType;

constexpr int MAX_CARDS = 4;
constexpr int SPIN_PRICES[MAX_CARDS][MAX_SPINS] = {{5, 10, 15}, {10, 15, 20}, {15, 20, 30}, {20, 30, 40}};

const Weights<BoosterType> RANDOM_BOOSTERS_WEIGHTS{{Key, 8}, {Coin, 7}, {Ball, 4}, {Star, 3}, {StarX2, 2}, {Bingo, 1}};
const Weights<BoosterType> PREDEFINED_BOOSTERS_WEIGHTS{{Key, 8}, {Coin, 7}, {Star, 3}, {StarX2, 2}, {Bingo, 1}};

/// An item that is not a number counts as 0.
std::vector<int> SplitNumbers(std::string_view text)
{
    std::vector<int> numbers;
    while (!text.empty())
    {
        // Without a ';' left, find gives npos and the rest is the item. "7;x" yields 7 and 0,
        // because from_chars leaves the new zero alone when it fails.
        const std::string_view item = text.substr(0, text.find(';'));
        std::from_chars(item.data(), item.data() + item.size(), numbers.emplace_back());
        text.remove_prefix(std::min(item.size() + 1, text.size()));
    }
    return numbers;
}

}

int SpinPrice(int cardsCount, int spinsCount)
{
    // Both arguments are clamped into the table: 2 cards after 1 spin cost 15, and 0 cards after 3
    // spins cost 15 as well.
    return SPIN_PRICES[std::clamp(cardsCount, 1, MAX_CARDS) - 1][std::clamp(spinsCount, 0, MAX_SPINS - 1)];
}

BoosterType GetRandomBooster(bool fixedGame)
{
    return RandomUtility::GetWeightedRandom(fixedGame ? PREDEFINED_BOOSTERS_WEIGHTS : RANDOM_BOOSTERS_WEIGHTS);
}

std::string Format(std::span<const SlotState> wheels)
{
    std::vector<int> numbers;
    for (const SlotState& slot : wheels)
        numbers.insert(numbers.end(), {int(slot.Booster), slot.SpinsCount});
    return fmt::to_string(fmt::join(numbers, ";"));
}

std::vector<SlotState> Parse(std::string_view saved)
{
    const std::vector<int> numbers = SplitNumbers(saved);
    // A last number without a partner is dropped: five numbers make two wheels.
    std::vector<SlotState> wheels(numbers.size() / 2);
    for (std::size_t index = 0; index < wheels.size(); ++index)
    {
        // A rejected booster leaves the default state, spins included.
        if (const auto booster = BoosterType(numbers[2 * index]); RANDOM_BOOSTERS_WEIGHTS.contains(booster))
            wheels[index] = {booster, std::clamp(numbers[2 * index + 1], 0, MAX_SPINS)};
    }
    return wheels;
}

}
