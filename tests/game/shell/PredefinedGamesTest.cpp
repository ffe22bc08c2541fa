/*
 * Checks that the built-in games are playable and that parsing a configured list is all or
 * nothing: one bad game, or text of the wrong shape, gives an empty list.
 */
#include "engine/core/Json.h"
#include "game/shell/config/PredefinedGamesConfig.h"

#include <gtest/gtest.h>

using namespace App;
using Engine::Json;

TEST(PredefinedGames, TheBuiltInOnesCanBePlayed)
{
    EXPECT_TRUE(PredefinedGame::Tutorial.IsPlayable());
    for (const auto& game : PredefinedGame::Games)
        EXPECT_TRUE(game.IsPlayable());
}

TEST(PredefinedGames, OneUnplayableRoundSpoilsTheList)
{
    const Json sound = {{"balls", {5, 0, 75}}, {"field", PredefinedGame::Tutorial.CardsNumbers[0]}};
    // The first game stays sound, so an empty result shows that a fault in the second discards
    // both.
    const auto parseWith = [&](const Json& second) {
        return PredefinedGamesConfig::Parse(Json{{"games", {sound, second}}}.dump());
    };
    const PredefinedGame expected{{5, 0, 75}, PredefinedGame::Tutorial.CardsNumbers};
    EXPECT_EQ(parseWith(sound), (std::vector{expected, expected}));

    // Pairs a JSON pointer with the value to put there; the empty pointer replaces the whole game.
    // 4294967297 is 2^32 + 1, which would pass as ball 1 if it were cut to 32 bits.
    const std::pair<const char*, Json> faults[] = {
        {"", 7},           {"/balls", {5}}, {"/balls", "5,6"},          {"/balls/0", 76}, {"/balls/0", -1},
        {"/balls/0", 1.5}, {"/field/0", 0}, {"/field/0", 12},           {"/field/0", 20}, {"/field/4", 76},
        {"/field/25", 2},  {"/field", {}},  {"/balls/0", 4294967297LL},
    };
    for (const auto& [path, value] : faults)
    {
        Json game = sound;
        game[Json::json_pointer(path)] = value;
        EXPECT_TRUE(parseWith(game).empty()) << path << " = " << value;
    }
    for (const char* text : {"{", "[]", "null", R"({"games": 3})", R"({"games": []})"})
        EXPECT_TRUE(PredefinedGamesConfig::Parse(text).empty()) << text;
}
