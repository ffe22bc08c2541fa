/*
 * Checks the rules behind timed offers and their price texts as plain calculations, with no game
 * running. An offer's state moves between a live phase and a rest, each step taking the current
 * time, and prices are turned into text either from a product's micros or from a plain number.
 */
#include "game/meta/offers/OfferState.h"
#include "game/meta/shop/Prices.h"

#include <gtest/gtest.h>

#include <limits>

namespace App
{
namespace
{

using enum OfferPhase;

TEST(OfferState, TakesOneStepAtATimeCountedFromNow)
{
    constexpr int NOW = 10'000;
    constexpr int LIVE = 100;
    constexpr int REST = 700;
    const struct
    {
        const char* Case;
        OfferState Before, After;
        int SecondsLeft;
    } cases[] = {
        {"never started", {DURATION, 0}, {DURATION, NOW + LIVE}, LIVE},
        {"last second", {DURATION, NOW + 1}, {DURATION, NOW + 1}, 1},
        {"just over", {DURATION, NOW}, {COOLDOWN, NOW + REST}, 0},
        {"long over", {DURATION, 5}, {COOLDOWN, NOW + REST}, 0},
        {"resting", {COOLDOWN, NOW + 50}, {COOLDOWN, NOW + 50}, 0},
        {"rested", {COOLDOWN, 5}, {DURATION, NOW + LIVE}, LIVE},
    };
    for (const auto& [name, before, after, secondsLeft] : cases)
    {
        // A phase is over when its finish equals the present. A new one is counted from now: a
        // finish of 5 leads to 10,700, not 705, and to one step only. While resting, no seconds
        // are left to show.
        EXPECT_EQ(before.Step(NOW, LIVE, REST), after) << name;
        EXPECT_EQ(after.SecondsLeft(NOW), secondsLeft) << name;
    }
}

TEST(OfferState, AnEndlessPhaseDoesNotWrapIntoThePast)
{
    constexpr int FOREVER = std::numeric_limits<int>::max();
    // The sum would exceed an int and turn negative, so the finish stays at the largest value.
    EXPECT_EQ(OfferState().Step(1'700'000'000, FOREVER, 0).Finish, FOREVER);
}

TEST(OfferState, TheClockLeavesOutWholeDays)
{
    EXPECT_EQ(FormatTimeLeft(7 * 3600 + 5 * 60 + 9), "07:05:09");
    // 25 hours are one day and one hour, and only the hour is shown.
    EXPECT_EQ(FormatTimeLeft(25 * 3600), "01:00:00");
}

Sdk::ProductMetadata Roubles(std::int64_t micros)
{
    // Micros are millionths of the currency unit: 4'990'000 is 4.99.
    return {.LocalizedPriceMicros = micros, .IsoCurrencyCode = "RUB"};
}

TEST(Prices, WholeOnesDropTheirDecimals)
{
    EXPECT_EQ(Prices::Text(Roubles(199'000'000)), "199 RUB");
    EXPECT_EQ(Prices::Text(Roubles(4'990'000)), "4.99 RUB");
    EXPECT_EQ(Prices::Text(Roubles(4'050'000)), "4.05 RUB");
}

TEST(Prices, TheOldPriceUndoesTheDiscountUnlessThatIsEverything)
{
    // 5.99 / (1 - 0.6) = 14.975, shown as 14.98.
    EXPECT_EQ(Prices::BeforeDiscount(Roubles(5'990'000), 60), "14.98 RUB");
    EXPECT_EQ(Prices::BeforeDiscount(Roubles(199'000'000), 50), "398 RUB");
    // From a plain number the result goes to a whole unit but keeps its decimals: 5.99 / 0.6 =
    // 9.98 becomes 10.00.
    EXPECT_EQ(Prices::BeforeDiscount(5.99, 40), "10.00 USD");
    EXPECT_EQ(Prices::BeforeDiscount(5.99, 50), "12.00 USD");
    // At 100 the division would be by zero, and beyond it the price would be negative, so there is
    // no old price.
    for (const int discount : {100, 150})
    {
        EXPECT_EQ(Prices::BeforeDiscount(Roubles(5'990'000), discount), std::nullopt);
        EXPECT_EQ(Prices::BeforeDiscount(5.99, discount), std::nullopt);
    }
}

}
}
