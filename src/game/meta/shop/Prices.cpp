/*
 * Writes prices in whole cents, computed from the store's micros in integers or from a list price
 * in floating point.
 */
#include "game/meta/shop/Prices.h"

#include "engine/core/Format.h"

#include <cmath>
#include <cstdint>

namespace App::Prices
{

namespace
{

constexpr std::int64_t MICROS_PER_CENT = 10'000;

// Divides by the share paid, adding half the divisor to round to the nearest cent. For 4,990,000
// micros at 50 percent the divisor is 500,000 and the result 998 cents, "9.98 USD".
std::string TextOfShare(const Sdk::ProductMetadata& price, std::int64_t percentPaid)
{
    const std::int64_t divisor = percentPaid * MICROS_PER_CENT;
    const std::int64_t cents = (price.LocalizedPriceMicros * 100 + divisor / 2) / divisor;
    return Engine::Format(cents % 100 == 0 ? "{0} {2}" : "{0}.{1:D2} {2}", cents / 100, cents % 100,
                          price.IsoCurrencyCode);
}

}

std::string Text(const Sdk::ProductMetadata& price)
{
    return TextOfShare(price, 100);
}

std::optional<std::string> BeforeDiscount(const Sdk::ProductMetadata& price, int discount)
{
    if (discount >= 100)
        return std::nullopt;
    // Widened before the subtraction so that the arithmetic stays in 64 bits.
    return TextOfShare(price, std::int64_t{100} - discount);
}

std::optional<std::string> BeforeDiscount(double priceUsd, int discount)
{
    if (discount >= 100)
        return std::nullopt;
    // Cents over the percent paid gives dollars: 4.99 with a discount of 50 is 499 / 50 = 9.98,
    // written as "10.00 USD".
    const auto cents = static_cast<float>(std::round(priceUsd * 100));
    return Engine::Format("{0:F2} USD", std::nearbyint(cents / (100 - static_cast<float>(discount))));
}

}
