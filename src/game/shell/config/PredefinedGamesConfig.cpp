/*
 * Reads fixed rounds from two configured JSON texts and puts them in `PredefinedGame`'s static
 * state. `Apply` skips a text that is not set and leaves the matching state alone. Both texts go
 * through `Parse`, which accepts all rounds or none.
 */
#include "game/shell/config/PredefinedGamesConfig.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/shell/config/ConfigKeys.h"

#include <algorithm>
#include <limits>

namespace App::PredefinedGamesConfig
{

using Engine::Console;
using Engine::Json;

namespace
{

/// Empty unless the member is a list of ints.
std::vector<int> NumbersOf(const Json& game, const char* name)
{
    // The range is tested as a double, so 3000000000 is refused instead of wrapping when the list
    // is converted to ints.
    const auto isInt = [](const Json& value) {
        return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    };
    const auto list = game.find(name);
    if (list == game.end() || !list->is_array() || !std::all_of(list->begin(), list->end(), isInt))
        return {};
    return list->get<std::vector<int>>();
}

void ApplyGames(const std::string& text)
{
    Console::Info("predefined_games found");
    // Assigned before the check: a text that is set but gives no rounds clears the earlier ones.
    PredefinedGame::Games = Parse(text);
    if (PredefinedGame::Games.empty())
        Console::Info("Predefined games OFF");
    else
        Console::Info(Engine::Format("predefined_games parsed: {0}", PredefinedGame::Games.size()));
}

void ApplyTutorial(const std::string& text)
{
    Console::Info("tutorial_config found");
    const auto games = Parse(text);
    if (games.empty())
        return;
    Console::Info(Engine::Format("tutorial_config parsed: {0}", games.size()));
    // Only the first round is used, though a bad later one still voids the text. On failure the
    // earlier tutorial stays.
    PredefinedGame::Tutorial = games.front();
}

}

std::vector<PredefinedGame> Parse(std::string_view text)
{
    const Json root = Engine::ParseJson(text).value_or(Json());
    const auto list = root.find("games");
    if (list == root.end() || !list->is_array())
        return {};

    std::vector<PredefinedGame> games;
    for (const Json& game : *list)
    {
        games.push_back({NumbersOf(game, "balls"), {NumbersOf(game, "field")}});
        if (!games.back().IsPlayable())
            return {};
    }
    return games;
}

void Apply()
{
    if (const auto text = ConfigKeys::GetConfigValue<std::string>("predefined_games"); !text.empty())
        ApplyGames(text);
    if (const auto text = ConfigKeys::GetConfigValue<std::string>("tutorial_games"); !text.empty())
        ApplyTutorial(text);
}

}
