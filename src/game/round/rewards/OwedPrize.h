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

    /// Credits all that earlier runs still owe. Call it before anything is promised in this one.
    static void PayLeftovers();

    const Prize& Value() const { return mPrize; }
    void Double();
    void Pay() const;

private:
    std::string mId;
    Prize mPrize;
};

}
