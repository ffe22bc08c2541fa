#pragma once

#include "game/round/setup/PredefinedGame.h"

#include <string_view>
#include <vector>

/// Fixed rounds as the configuration gives them: `{"games": [{"balls": [...], "field": [...]}]}`.
namespace App::PredefinedGamesConfig
{

/// Gives no rounds at all unless every one of them can be played.
std::vector<PredefinedGame> Parse(std::string_view text);

/// Replaces the built-in rounds with those of "predefined_games" and "tutorial_games", where these are set.
void Apply();

}
