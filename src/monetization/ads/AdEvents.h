#pragma once

#include "framework/util/EventDispatcher.h"

#include <string>

namespace Corvana::Framework
{

/// A rewarded show has ended. A reward that comes too late for it is sent in an event of its own.
struct RewardedAdResultEvent : IEvent
{
    bool Success = false;
    std::string Reward;
};

struct RewardedAdReadyEvent : IEvent
{
};

struct RewardedAdNotAvailableEvent : IEvent
{
};

struct InterstitialAdReadyEvent : IEvent
{
};

struct BannerShownEvent : IEvent
{
};

struct BannerHiddenEvent : IEvent
{
};

}
