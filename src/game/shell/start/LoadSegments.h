#pragma once

#include "framework/bootstrap/LoadingSegment.h"

// The game's steps of start-up. None of them waits for the network.
namespace App
{

/// Ready when the saved or packaged configuration is there.
class AppConfigLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

/// Ready when it is known whether the player may be tracked.
class ATTLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

/// Ready when the level tables are loaded.
class TablesLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

/// Starts the app-analytics SDK, without waiting for it.
class AppAnalyticsLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

/// Ready after a frame: the social network is started only when the player asks for it.
class SocialNetworkLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

/// Ready when the caller's voice is there; its clips load as they are needed. Not part of the flow at present.
class SoundsLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

/// Ready when the player's data is initialised. Not part of the flow at present.
class UserDataLoadSegment final : public Corvana::Framework::LoadingSegment
{
    Engine::Task<> Init() override;
};

}
