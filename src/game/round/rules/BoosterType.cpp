/*
 * Looks up a booster's name and drawing in one table, indexed by the enum's value.
 */
#include "game/round/rules/BoosterType.h"

#include <array>

namespace App
{
namespace
{

struct Description
{
    const char* name;
    const char* art;
};

// The entries must keep the enum's order and size; a booster inserted in one place only would
// shift the names of those after it.
constexpr std::array<Description, 12> BOOSTERS = {{
    {"None", ""},
    {"Key", "items/key"},
    {"Coin", "items/coin"},
    {"Ball", "items/ball"},
    {"Star", "items/star"},
    {"StarX2", "items/star-x2"},
    {"Bingo", "items/bingo"},
    {"ExtraBalls", "items/extra-balls"},
    {"Gift", "items/gift"},
    {"Clover", "items/clover"},
    {"Puzzle", "items/puzzle"},
    {"Ticket", "items/ticket"},
}};

const Description& Describe(BoosterType booster)
{
    const auto index = static_cast<std::size_t>(booster);
    // A stored number outside the table, negative ones included, reads as `None`, since the cast
    // makes negatives huge.
    return BOOSTERS[index < BOOSTERS.size() ? index : 0];
}

}

std::string ToString(BoosterType booster)
{
    return Describe(booster).name;
}

std::string ArtOf(BoosterType booster, bool isUseAltTicketsIcon)
{
    return booster == BoosterType::Ticket && isUseAltTicketsIcon ? "items/gem" : Describe(booster).art;
}

}
