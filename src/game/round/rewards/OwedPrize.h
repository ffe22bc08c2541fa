#pragma once

#include <string>

namespace App
{

struct Prize
{
    int Coins = 0;
    int BingoPoints = 0;
    int LuckyCharms = 0;
    int PuzzlePieces = 0;
};

/// A prize between the moment it is won and the moment it is credited, while its popup waits or its icons fly. It is
/// noted in the preferences, so a player who quits in between gets it at the next start. Copies stand for the same
/// debt, which is paid only once.
class OwedPrize
{
public:
    /// The points belong to the map that is selected now. `location` is what analytics files the coins under.
    static OwedPrize Promise(const Prize& prize, const std::string& location);
    static OwedPrize Promise(const Prize& prize, const std::string& location, int map);

    /// The reward for a level of the selected map. Its coins are owed from the moment that credited points reach the
    /// level; this takes the place of that debt.
    static OwedPrize PromiseForLevel(int level, const Prize& prize);

    /// Credits all that earlier runs still owe. Call it before any popup of this one promises something.
    static void PayLeftovers();

    /// The most bingo points that any prize owes: a round's best, doubled. A stored debt of more comes from damage or
    /// an edit, and is credited as this much, so that it cannot cross thousands of levels.
    static const int MOST_POINTS;

    const Prize& Value() const { return mPrize; }
    void Double();
    void Pay() const;

private:
    static OwedPrize Record(std::string id, const Prize& prize, const std::string& location, int map);

    std::string mId;
    Prize mPrize;
};

}
