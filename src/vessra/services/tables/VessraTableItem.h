#pragma once

namespace Corvana::Vessra::Api
{

/// The base of every row of a game-data table.
struct VessraTableItem
{
    int id = 0;
};

}
