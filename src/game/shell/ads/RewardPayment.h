#pragma once

#include <string>

namespace App
{

/// What an extra costs: a doubled reward, two more balls, a hint, a lucky charm.
enum class RewardPrice
{
    Free,
    Skip,
    Ad,
};

/// The one rule for extras: free for a newcomer, else a skip while the player has one, else a rewarded video.
namespace RewardPayment
{

RewardPrice CurrentPrice();
/// For an extra that is never free.
RewardPrice SkipOrAd();

/// Takes one skip and reports it under `location`. False, with nothing done, when the player has none.
bool SpendSkip(const std::string& location);

/// The "source" of analytics events: "free", "skips" or "rewarded".
std::string Source(RewardPrice price);

}

}
