#pragma once

#include <vector>

namespace App
{

/// How far the player has revealed each map's pictures, as the player's data has it. Maps count from 1. Whatever is
/// missing from that data reads as nothing revealed.
class GalleryProgress
{
public:
    static constexpr int MAP_COUNT = 4;
    static constexpr int FLAG_COUNT = 128;
    static constexpr int MIN_PIECES_PER_SIDE = 2;
    static constexpr int MAX_PIECES_PER_SIDE = 11;

    /// How many pictures are completed, which is also the index, from 0, of the one being revealed.
    static int GetCurrentPictureInd(int mapInd);
    static bool IsMapCompleted(int map);
    /// The pieces per side of the current picture.
    static int GetPicturePuzzleCount(int mapInd);

    /// One flag for each piece of the current picture, set when it is open. Empty for a map that does not exist.
    static std::vector<bool> GetPictureProgress(int map);
    /// Flags beyond the grid, left over from a larger one, do not count.
    static int CountOpenPieces(int map);
    static void SavePuzzleProgress(int map, const std::vector<bool>& progress);
    static void ResetPictureProgress(int map);
    static void UnlockNextPicture(int map);

protected:
    static void CreateMissingLists();
};

}
