#pragma once

#include <QString>

/// Which dauber is which. Each map has a set of twenty, and every fourth level from the first wins the next of them.
/// A dauber's collection index counts through all the sets, in the order of the maps.
namespace App::DauberSets
{

inline constexpr int MAPS = 4;
inline constexpr int SET_SIZE = 20;
inline constexpr int COUNT = MAPS * SET_SIZE;
inline constexpr int LEVELS_APART = 4;

constexpr int MapOf(int index)
{
    return index / SET_SIZE + 1;
}

/// The level, on its own map, that first wins a dauber.
constexpr int LevelOf(int index)
{
    return index % SET_SIZE * LEVELS_APART + 1;
}

/// The dauber last won by `level`; after the twentieth the set begins again. -1 for a map that does not exist.
constexpr int LatestAt(int map, int level)
{
    return map >= 1 && map <= MAPS && level >= 0 ? (map - 1) * SET_SIZE + (level - 1) / LEVELS_APART % SET_SIZE : -1;
}

/// The name of its art. Empty for an index that does not exist.
inline QString SpriteOf(int index)
{
    return index >= 0 && index < COUNT ? QString("daubers/%1-%2").arg(MapOf(index)).arg(index % SET_SIZE) : QString();
}

}
