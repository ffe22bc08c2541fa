/*
 * Spends puzzle pieces on the covers of gallery pictures and checks what is stored, counted and
 * reported. Open prepares the grid and the pieces and shows the popup, scripted taps then uncover
 * the picture, and the results are read back from the stored lists, the player's data and the
 * analytics journal. Stored progress has to be set before Open, because Open already brings up the
 * menu and the popup.
 */
#include "GalleryGame.h"
#include "engine/ui/Popups.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/shell/player/UserData.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Finger.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/local/Journal.h"

namespace
{

using namespace App;
using testing::ElementsAre;

class Puzzle : public GalleryGame
{
protected:
    // The sides are a JSON list with one grid side per picture: "[3, 4]" gives nine covers on the
    // first and sixteen on the second. The list must be set before the menu is reached, the pieces
    // before the popup shows.
    void Open(int pieces, const std::string& sides)
    {
        session.ChangeSetup().Config["galleryPuzzlesPerImage"] = sides;
        ReachMenu();
        UserData::Instance().puzzleCount.SetValue(pieces);
        Engine::Popups::Show("PuzzlePopup");
        Play("advance 1");
    }

    static int Pieces() { return UserData::Instance().puzzleCount; }

    // Names come back in the order they were written to the journal, and the tests compare that
    // order too.
    static std::vector<std::string> CompletionEvents()
    {
        std::vector<std::string> names;
        for (Engine::Json entry : Sdk::Local::Journal(CacheFile("analytics-journal.jsonl")).Read())
            if (entry["service"] == Sdk::IProductAnalytics::NAME &&
                (entry["name"] == "Gallery completed" || entry["name"] == "Picture completed"))
                names.push_back(entry["name"]);
        return names;
    }
};

TEST_F(Puzzle, FlagsAreStoredThirtyTwoToANumberAndMissingListsReadAsZeros)
{
    Play("config galleryEnabled false");
    session.ChangeSetup().Config["galleryPuzzlesPerImage"] = "[1, 40]";
    SetList("picturesProgress", "5");
    SetList("picture2Progress", "-1");
    Play("wait StartButton");

    // Picture 6 lies past the end of the list and takes its last side, 40, which is cut to 11, the
    // largest whose square fits into 128 flags. Map 4 is at its first picture, whose side of 1 is
    // raised to 2.
    EXPECT_EQ(GalleryProgress::GetPicturePuzzleCount(1), 11);
    EXPECT_EQ(GalleryProgress::GetPicturePuzzleCount(4), 2);
    // The stored -1 has all 32 bits set, but a grid of two by two counts only its four.
    EXPECT_EQ(GalleryProgress::CountOpenPieces(2), 4);
    EXPECT_TRUE(GalleryProgress::GetPictureProgress(5).empty());

    std::vector<bool> flags = GalleryProgress::GetPictureProgress(3);
    ASSERT_EQ(flags, std::vector<bool>(128));
    // Flags 0 and 1 make 3 in the first number, flag 33 is bit 1 of the second, and flag 95 is bit
    // 31 of the third, the sign bit, hence the negative number.
    for (int piece : {0, 1, 33, 95})
        flags[piece] = true;
    GalleryProgress::SavePuzzleProgress(3, flags);
    EXPECT_EQ(List("picture3Progress"), "3;2;-2147483648;0");
    EXPECT_EQ(GalleryProgress::GetPictureProgress(3), flags);

    // Moving on adds one to the map's count and clears its flags for the new picture.
    GalleryProgress::UnlockNextPicture(3);
    EXPECT_EQ(List("picturesProgress"), "5;0;1;0");
    EXPECT_EQ(List("picture3Progress"), "0;0;0;0");
}

TEST_F(Puzzle, EachCoverCostsOnePieceHoweverItIsTapped)
{
    Open(2, "[3]");
    // The point is taken once, before the first tap, so that the second lands on the same spot
    // even when the cover is already on its way out.
    const QPointF middle = *Playtest::ReachOf("Piece4").Point;
    Playtest::TapAt(middle);
    Playtest::TapAt(middle);
    EXPECT_EQ(Pieces(), 1);

    Play("expect-text x1\n tap Piece8\n tap Piece0\n advance 2\n expect-visible Piece0\n expect-hidden "
         "PuzzleAutoButton");
    EXPECT_EQ(Pieces(), 0);
    // Pieces 4 and 8 are open: 16 + 256 = 272. Piece 0 was tapped with no pieces left and stays
    // covered.
    EXPECT_EQ(List("picture1Progress"), "272;0;0;0");
    Play("tap PuzzleContinueButton\n wait-gone PuzzlePopup\n wait StartButton");
}

TEST_F(Puzzle, LeftOverPiecesGoOnToTheNextPicture)
{
    Open(12, "[3, 4]");
    Play("tap PuzzleAutoButton\n wait PuzzleContinueButton\n expect-visible PuzzleWinEffect");
    // Nine of the twelve pieces uncover the first picture, which leaves three. Piece15 exists only
    // in the second grid, and Piece8 must be covered anew.
    Play("tap PuzzleContinueButton\n wait Piece15\n advance 2\n expect-text x3\n expect-visible Piece8");
    EXPECT_EQ(List("picturesProgress"), "1;0;0;0");
    EXPECT_EQ(UserData::Instance().galleryPicturesCompletedTotal.Value(), 1);
    EXPECT_THAT(CompletionEvents(), ElementsAre("Picture completed"));
}

TEST_F(Puzzle, TheLastPictureCompletesTheMapAndFlagsOfALargerGridDoNotCount)
{
    SetList("picturesProgress", "8;0;0;0");
    SetList("picture1Progress", "243;0;0;0"); // Pieces 0, 1 and 4 to 7
    Open(5, "[2]");
    // Only pieces 0 and 1 of the stored flags lie in a grid of two by two, so two covers are left
    // and two of the five pieces are spent.
    Play("tap Piece2\n expect-hidden PuzzleWinEffect\n tap Piece3\n tap PuzzleContinueButton\n wait-gone PuzzlePopup");
    EXPECT_EQ(Pieces(), 3);
    EXPECT_THAT(CompletionEvents(), ElementsAre("Gallery completed", "Picture completed"));
}

TEST_F(Puzzle, ALastPictureWithNoCoverLeftOffersToContinue)
{
    SetList("picturesProgress", "8;0;0;0");
    // 15 sets all four flags while the count still stands at 8, so the picture is uncovered but
    // not yet counted. Continuing counts it without spending a piece or reporting an event.
    SetList("picture1Progress", "15;0;0;0");
    Open(5, "[2]");
    Play("wait FullPicture\n expect-hidden Piece0\n tap PuzzleContinueButton\n wait-gone PuzzlePopup");
    EXPECT_EQ(List("picturesProgress"), "9;0;0;0");
    EXPECT_EQ(Pieces(), 5);
    EXPECT_THAT(CompletionEvents(), ElementsAre());
    EXPECT_THAT(Downloads(), testing::Not(testing::Contains("1/10.jpg")));
}

TEST_F(Puzzle, PiecesCanBeSpentAndThePopupLeftWhileThePictureCannotBeHad)
{
    SetList("picturesProgress", "2;0;0;0");
    session.GetBackend().AnswerWeb("1/3.jpg", {500, ""});
    Open(1, "[3]");
    Play("expect-visible PictureLoadNotice\n tap Piece0\n wait PuzzleContinueButton");
    // Clearing the script lets the next try succeed while the popup is still open.
    session.GetBackend().ClearScript();
    Play("wait FullPicture 2\n expect-hidden PictureLoadNotice\n tap PuzzleContinueButton\n wait-gone PuzzlePopup");
}

}
