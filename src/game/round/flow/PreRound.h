#pragma once

#include "engine/core/Task.h"

namespace App
{

struct RoundContext;

/// What happens between the start of a round and its first ball.
class PreRound
{
public:
    explicit PreRound(RoundContext& round) : mRound(round) {}

    Engine::Task<> ShowAndApplyAdditionalBoosters();

private:
    Engine::Task<> PlaceCollectionGift();
    void ShowDueTutorial();

    RoundContext& mRound;
};

}
