/*
 * Adjusts the luck of a plan and logs each step to the console.
 */
#include "game/round/rules/RoundPlan.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"

#include <array>

namespace App
{

using Engine::Console;
using Engine::Format;

void RoundPlan::AddLuckyCharm(float value)
{
    constexpr float MAX_CHARMED_LUCK = 0.65f;

    Console::Info(Format("\tluckyCharmValue = +{0}", value));
    luck += value;
    // The limit applies to the sum, so a luck that was above it beforehand is lowered too.
    if (luck >= MAX_CHARMED_LUCK)
    {
        luck = MAX_CHARMED_LUCK;
        Console::Info(Format("\tUserLuck (final, is limited to a maximum) = {0}", luck));
    }
    else
        Console::Info(Format("\tUserLuck (final) = {0}", luck));
}

void RoundPlan::DeviateLuck(int steps)
{
    constexpr std::array<float, MAX_CARDS> STEP_BY_CARDS = {0.06f, 0.05f, 0.04f, 0.03f};

    Console::Info(Format("\tstartsCount % 3 = {0}", steps));
    Console::Info(Format("\tmCards.Length = {0}", cardsCount));
    // Two steps with three cards take off 2 * 0.04 = 0.08. A cardsCount outside 1 to 4 makes at()
    // throw.
    luck -= static_cast<float>(steps) * STEP_BY_CARDS.at(cardsCount - 1);
    Console::Info(Format("\tUserLuck (corrected with deviation) = {0}", luck));
}

}
