#pragma once

#include "sdk/Store.h"

#include <optional>
#include <string>

/// How prices in real money are written.
namespace App::Prices
{

/// "4.99 USD", or "199 RUB" for a whole price.
std::string Text(const Sdk::ProductMetadata& price);

/// What the price would be without a discount of so many percent. There is none for 100 or more.
std::optional<std::string> BeforeDiscount(const Sdk::ProductMetadata& price, int discount);
/// The same for a list price in dollars, rounded to a whole one: "10.00 USD".
std::optional<std::string> BeforeDiscount(double priceUsd, int discount);

}
