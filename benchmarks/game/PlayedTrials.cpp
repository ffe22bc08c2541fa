/*
 * Plays the game by script and reports how long its frames take and how its memory grows.
 * PreparePlayer leaves a veteran's progress in the data folder; the other two trials start from
 * such a folder, change a few stored values and call Show, which waits for the main scene and ties
 * the window to a Screen. MeasureFrames walks through TOUR in order and collects the frames of
 * each step from a FrameMeter. MeasureGrowth plays round after round and compares memory at the
 * end with that after a warm-up. Both throw a Failure when the play strays from what their figures
 * suppose.
 */
#include "FrameMeter.h"
#include "Trials.h"
#include "app/GameInstance.h"
#include "engine/core/FrameLoop.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/round/GameController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "playtest/Script.h"
#include "playtest/hands/Failure.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Bench
{
namespace
{

using namespace Engine;
using Playtest::Run;
using Playtest::Session;

// MeasureFrames and MeasureGrowth set some of these values anew for their own needs, so a change
// here does not reach them where they do.
constexpr auto VETERAN = R"(
    consent-required
    set Persistent_dailyBonusReceivedTS 2000000000
    set PolicyApproved 1
    set TutorialGameCompleted 1
    set TutorialOptionsCompleted 1
    set TutorialSlotsCompleted 1
    set GameSpeed 5
    set Persistent_bingoPoints 200
    set Persistent_gamesCount 60
    set Persistent_gamesFinished 60
    set Persistent_skipsFree 1
    rounds 0)";

// One step of the tour. The steps share one session and build on each other: a round is played on
// the map that the step before it switched to, and the offers of "half a day later" need the clock
// that this step moves. Changing their order changes what later steps find.
struct Visit
{
    // Is added to what each frame of the step showed, and is looked up in CARDS, so the two rounds
    // must be spelled alike in both tables.
    std::string_view Label;
    // Commands, one to a line. A script whose very last characters are "daub-all" stays inside its
    // round; a line break or a command after that would make MeasureFrames add "rounds 0" to it.
    std::string_view Script;
};

/// Every screen and popup that the veteran can reach by touch, those opened from inside others too, with the wheel and
/// the offers on. The daily chests take the wheel's place where it is off, so they are opened out of turn. The veteran
/// has not yet taken the free skips nor the chest of the furnished first room, and comes back half a day later, when
/// the special offer rests and the remove-ads offer takes its place.
constexpr Visit TOUR[] = {
    {"the wheel at the start", R"(
        tap WheelPopup/Help
        wait WheelHelpPopup/OkButton
        tap WheelHelpPopup/OkButton
        wait WheelPopup/FreeSpin
        tap WheelPopup/FreeSpin
        wait WheelRewardsPopup/Take
        tap WheelRewardsPopup/Take
        wait WheelPopup/CloseButton
        tap WheelPopup/CloseButton
        wait SkipsRewardPopup/Take
        advance 1
        tap SkipsRewardPopup/Take
        wait SpecialOfferPopup/CloseButton
        advance 2
        tap SpecialOfferPopup/CloseButton)"},
    {"LevelButton", "tap LevelButton\n wait LevelUpInfoPopup/OkButton\n tap LevelUpInfoPopup/OkButton"},
    {"MapInfoButton", "tap MapInfoButton\n wait MapInfoPopup/ContinueButton\n tap MapInfoPopup/ContinueButton"},
    {"WheelButton", "tap WheelButton\n wait WheelPopup/CloseButton\n advance 3\n tap WheelPopup/CloseButton"},
    {"OfferButton", R"(
        tap OfferButton
        wait SpecialOfferPopup/CloseButton
        advance 2
        tap SpecialOfferPopup/CloseButton)"},
    {"VipButton", "tap VipButton\n wait VIPPopup/CloseButton\n tap VIPPopup/CloseButton"},
    {"FreeCoinsButton", "tap FreeCoinsButton\n wait TestRewarded/Close\n advance 6\n tap TestRewarded/Continue"},
    {"SocialLoginButton", "tap SocialLoginButton\n wait TestLogin/Cancel\n tap TestLogin/Cancel"},
    {"GalleryButton", R"(
        tap GalleryButton
        advance 3
        tap GalleryTab2
        advance 2
        tap GalleryTab4
        advance 2
        tap GalleryTab1
        advance 1
        tap GalleryHelpButton
        wait PuzzlePieceInfoPopup
        advance 2
        back
        advance 1
        back)"},
    {"HousingButton", R"(
        tap HousingButton
        wait HousingChestRewardPopup/Take
        advance 1
        tap HousingChestRewardPopup/Take
        wait HousingSecondRoomPopup/OkButton
        advance 1
        tap HousingSecondRoomPopup/OkButton
        wait-gone HousingSecondRoomPopup
        tap Housing/LeftArrow
        advance 1
        tap Housing/RightArrow
        advance 1
        tap Housing/HelpButton
        wait HousingInfoPopup/OkButton
        tap HousingInfoPopup/OkButton
        wait-gone HousingInfoPopup
        tap Housing/ExitButton)"},
    {"DaubersButton", R"(
        tap DaubersButton
        wait DaubersCollectionPopup/HintButton
        advance 1
        tap DaubersCollectionPopup/HintButton
        wait DaubersCollectionHelpPopup/ContinueButton
        tap DaubersCollectionHelpPopup/ContinueButton
        wait-gone DaubersCollectionHelpPopup
        tap LockedDauber_10
        wait DauberLockedPopup
        advance 1)"},
    {"LandsButton", R"(
        tap LandsButton
        wait ChooseMapPopup/HelpButton
        advance 2
        tap ChooseMapPopup/HelpButton
        wait LockedMapsInfoPopup/ContinueButton
        tap LockedMapsInfoPopup/ContinueButton
        wait-gone LockedMapsInfoPopup
        tap ChooseMapPopup/MapChoice_2
        advance 3)"},
    {"ShopButton", R"(
        tap ShopButton
        wait bingo_coins_1000/BuyButton
        advance 1
        tap bingo_coins_1000/BuyButton
        wait TestPurchase/Cancel
        tap TestPurchase/Cancel
        wait ShopPopup/CloseButton
        tap ShopPopup/CloseButton)"},
    {"MenuCoinsPill", "tap MenuCoins/MenuCoinsPill\n wait ShopPopup/CloseButton\n back"},
    {"SettingsButton", R"(
        tap SettingsButton
        wait OptionsPopup/LanguageButton
        tap OptionsPopup/LanguageButton
        wait LanguagePopup/CloseButton
        tap LanguagePopup/CloseButton
        wait-gone LanguagePopup
        tap OptionsPopup/SocialLoginButton
        wait TestLogin/Cancel
        tap TestLogin/Cancel
        wait OptionsPopup/CloseButton
        tap OptionsPopup/CloseButton)"},
    {"the back key", "back\n wait StayButton\n tap StayButton"},
    {"to the map with two cards", "tap SwitchMapButton"},
    {"round 1", R"(
        tap CurrentLevelChip
        wait BoosterSlotsPopup/Help
        tap BoosterSlotsPopup/Help
        wait BoosterHelpPopup/OkButton
        tap BoosterHelpPopup/OkButton
        wait-gone BoosterHelpPopup
        tap BoosterSlotsPopup/Offer
        wait SpecialOfferPopup/CloseButton
        tap SpecialOfferPopup/CloseButton
        wait-gone SpecialOfferPopup
        tap BoosterSlotsPopup/Slot/Spin
        advance 2
        tap BoosterSlotsPopup/PlayButton
        wait PauseButton
        advance 3
        tap PauseButton
        wait PausePopup/OptionsButton
        tap PausePopup/OptionsButton
        wait OptionsPopup/CloseButton
        tap OptionsPopup/CloseButton
        wait-gone OptionsPopup
        tap PausePopup/ContinueButton
        wait-gone PausePopup
        tap NumbersPanel
        wait PopupBallList/ContinueButton
        advance 1
        tap PopupBallList/ContinueButton
        wait-gone PopupBallList
        tap BallsPanelButton
        advance 1
        tap BallsPanelButton
        advance 1
        daub-all)"},
    {"after round 1", "rounds 1"},
    {"the daily chests", R"(
        popup PopupDailyBonus
        wait PopupDailyBonus/Open
        advance 1
        tap Chest#2/Open
        wait PopupDailyBonus/Take
        advance 1
        tap PopupDailyBonus/Take)"},
    {"half a day later", R"(
        skip 13
        tap OfferButton
        wait RemoveAdsPopup/CloseButton
        advance 2
        tap RemoveAdsPopup/CloseButton
        wait-gone RemoveAdsPopup
        tap RemoveAdsButton
        wait RemoveAdsPopup/CloseButton
        tap RemoveAdsPopup/CloseButton)"},
    {"to the map with four cards", "tap SwitchMapButton"},
    {"round 2", R"(
        tap StartButton
        wait BoosterSlotsPopup/MoreCoins
        tap BoosterSlotsPopup/MoreCoins
        wait ShopPopup/CloseButton
        tap ShopPopup/CloseButton
        wait-gone ShopPopup
        tap BoosterSlotsPopup/PlayButton
        wait AdBreakPopup3/GetRewardButton
        advance 1
        tap AdBreakPopup3/GetRewardButton
        wait TestInterstitial/Continue
        tap TestInterstitial/Continue
        daub-all)"},
    {"after round 2", "rounds 1"},
};
/// What the rounds bring depends on their luck, so the tour makes sure that it met these.
constexpr std::string_view AFTER_ROUNDS[] = {"WinPopup",      "LockedChestsPopup",      "PuzzlePopup",
                                             "NewLevelPopup", "ArtifactWindowComplete", "ArtifactWindowParts"};
/// The cards of each round, which the maps switched to before them decide.
constexpr std::pair<std::string_view, int> CARDS[] = {{"round 1", 2}, {"round 2", 4}};
constexpr std::size_t SLOW_FRAMES_LISTED = 25;
/// Often enough to fill the caches of images and glyphs as play does.
constexpr int FRAMES_PER_DRAWING = 60;

// Shared by all trials here, which differ in `offline`: the player is prepared offline, the
// measured sessions are not.
Playtest::Setup SetupFor(const Conditions& conditions, bool offline)
{
    Playtest::Setup setup{.Offline = offline, .KeepsRequests = false};
    setup.DataFolder = conditions.DataFolder;
    // The window has the size of the image that Screen draws into, so that the two match pixel for
    // pixel.
    setup.WindowSize = Screen::SIZE;
    return setup;
}

/// Starts the game, with the templates compiling behind it as in the window.
Screen Show(Session& session)
{
    // The scene must be there before the templates start to compile, so that the compiling runs
    // beside the play that is measured.
    Stage& stage = session.Game().GetStage();
    Run(session, "wait MainScene");
    stage.GetTemplates().CompileInBackground();
    // Builds the Screen right in the caller's variable. It must not be copied or moved on the way,
    // as the window keeps the address of the image inside it. The session must have a render
    // control, since the pointer is followed unchecked.
    return {stage.Window(), *session.RenderControl()};
}

// Takes the nearest rank, without interpolation, from its own sorted copy. Of 101 frames, a share
// of 0.99 picks index 99 and 0.5 picks index 50; of 4 frames, 0.5 gives 1.5, which rounds to index
// 2. There must be at least one frame, as size() - 1 wraps around on an empty list.
double Percentile(std::vector<Frame> frames, Milliseconds Frame::* time, double share)
{
    std::ranges::sort(frames, {}, time);
    return (frames.at(std::lround(share * static_cast<double>(frames.size() - 1))).*time).count();
}

// Each figure sorts by its own time, so the two percentiles may come from different frames.
void ReportPercentile(const std::string& name, const std::vector<Frame>& frames, double share)
{
    Report(name + "_ms", Percentile(frames, &Frame::Wall, share));
    Report(name + "_cpu_ms", Percentile(frames, &Frame::Cpu, share));
}

/// With what the frame showed, after the figure.
void ReportWorst(std::string_view name, const std::vector<Frame>& frames, Milliseconds Frame::* time)
{
    // Needs at least one frame, since the result is followed unchecked. Of equally slow frames the
    // first one wins.
    const Frame& worst = *std::ranges::max_element(frames, {}, time);
    // Report has no room for the third column, so the line is printed here, such as
    // "worst_frame_ms 31.4 WinPopup (after round 1)".
    fmt::print("{} {:.1f} {}\n", name, (worst.*time).count(), worst.Where);
    std::fflush(stdout);
}

// Ranks by processor time rather than wall time, so frames that merely waited for a busy machine
// do not crowd the list. It works on a copy, which it sorts and cuts.
void ListSlowest(std::vector<Frame> frames)
{
    std::ranges::sort(frames, std::greater(), &Frame::Cpu);
    // The smaller of the two, as resizing 10 frames to 25 would add 15 blank ones.
    frames.resize(std::min(frames.size(), SLOW_FRAMES_LISTED));
    for (const Frame& frame : frames)
    {
        // Goes to stderr, which keeps stdout to the figures.
        fmt::print(stderr, "{:6.1f} ms, {:6.1f} on the processor, {:6.1f} of them drawing: {}\n", frame.Wall.count(),
                   frame.Cpu.count(), frame.Drawing.count(), frame.Where);
    }
}

}

// Reports nothing: what counts is the progress left in the data folder, which the benchmark's main
// copies for each later trial.
void PreparePlayer(const Conditions& conditions)
{
    Session session(SetupFor(conditions, true));
    Run(session, VETERAN);
}

// Plays the tour once, checks that it met what it should, and reports on the frames. The
// percentiles cover only frames in which balls are called, while the worst frames are sought in
// the whole tour.
void MeasureFrames(const Conditions& conditions)
{
    Playtest::Setup setup = SetupFor(conditions, false);
    setup.DailyGift = true;
    setup.Config["vip_subscription"] = true;
    // A break comes in every second round rather than every fourth, the tour having two.
    setup.Config["ad_breakRepeat"] = 2;
    // The setup is moved away here, so every setting has to be made above.
    Session session(std::move(setup));
    // Sixty rounds, as the veteran's other counts have it, which the free skips and the offers ask for.
    Run(session, R"(
        set Persistent_dailyBonusReceivedTS 0
        set Persistent_totalGamesCount 60
        set Persistent_skipsFree 0
        set Persistent_mineItemsCollected 10
        set Persistent_housingChestAwarded 0)");
    // The meter draws through the screen, and the screen through the session's render control, so
    // each is declared after what it uses and goes before it.
    Screen screen = Show(session);
    FrameMeter meter(screen);
    Run(session, "wait WheelPopup/FreeSpin\n advance 1");
    // Drops the frames of the start and of the wheel's opening, so that the figures begin with the
    // tour.
    meter.Take();

    std::vector<Frame> frames;
    // Runs one step and takes its frames before the next step adds more, so that each gets the
    // right label: a frame showing "WheelPopup" in the step "WheelButton" becomes "WheelPopup
    // (WheelButton)".
    const auto play = [&](std::string_view label, const std::string& script) {
        Run(session, script);
        for (Frame& frame : meter.Take())
        {
            frame.Where += fmt::format(" ({})", label);
            frames.push_back(std::move(frame));
        }
    };
    for (const auto& [label, script] : TOUR)
    {
        // The two round steps end in the middle of play, so the controller that is asked for the
        // number of cards below is that of the running round. The "rounds 1" of the step after
        // each carries on from there.
        const bool inRound = script.ends_with("daub-all");
        play(label, inRound ? std::string(script) : fmt::format("{}\n rounds 0", script));
        // Steps without an entry, which are most of them, skip the check. A label that is changed
        // in TOUR alone would skip it as well, without a word.
        const auto* round = std::ranges::find(CARDS, label, &std::pair<std::string_view, int>::first);
        if (round == std::end(CARDS))
            continue;
        // Two cards and four cards cost different amounts to draw, so a round on the wrong map
        // would make the figures incomparable between runs.
        if (const int cards = App::GameController::Instance()->mCardsCount; cards != round->second)
            throw Playtest::Failure("{} had {} cards", label, cards);
    }
    for (const std::string_view popup : AFTER_ROUNDS)
    {
        // The " (" marks where the name ends and the label begins, so "WinPopup (after round 1)"
        // counts for WinPopup, while a longer name that merely starts the same does not.
        const auto shows = [&](const Frame& frame) { return frame.Where.starts_with(fmt::format("{} (", popup)); };
        if (std::ranges::none_of(frames, shows))
            throw Playtest::Failure("the rounds never brought {}", popup);
    }

    // Menus and popups would shift the median with every change to the tour, so only the frames
    // that call balls are kept for the percentiles.
    std::vector<Frame> calling;
    std::ranges::copy_if(frames, std::back_inserter(calling), &Frame::CallsBalls);
    ReportPercentile("frame_median", calling, 0.5);
    ReportPercentile("frame_p99", calling, 0.99);
    ReportWorst("worst_frame_ms", frames, &Frame::Wall);
    ReportWorst("worst_frame_cpu_ms", frames, &Frame::Cpu);
    if (conditions.Verbose)
        ListSlowest(frames);
}

/// The thumbnails that the gallery holds, which it keeps for as long as the game runs. It is told of some twice, when
/// a screen and its own pass fetch one at once, and keeps one.
struct Thumbnails
{
    int Count = 0;
    qsizetype Bytes = 0;

    // Counts afresh on each call by asking for every picture of every map, both numbered from 1.
    // Without a gallery the loop does not run and both sums stay 0.
    static Thumbnails Held()
    {
        Thumbnails held;
        const App::GalleryController* gallery = App::GalleryController::Instance();
        for (int map = 1; gallery && map <= App::GalleryProgress::MAP_COUNT; ++map)
        {
            for (int picture = 1; picture <= App::AppConfig::GetGalleryImagesPerMapValue(); ++picture)
            {
                // A null image means that no thumbnail is held for this picture.
                if (const QImage thumbnail = gallery->GetThumbnail(map, picture); !thumbnail.isNull())
                {
                    ++held.Count;
                    held.Bytes += thumbnail.sizeInBytes();
                }
            }
        }
        return held;
    }
};

/// A player who comes back each day, to play ten rounds on the next of the four maps and visit the house.
void MeasureGrowth(const Conditions& conditions)
{
    constexpr int ROUNDS_A_DAY = 10;
    constexpr int MAPS = 4;
    Session session(SetupFor(conditions, false));
    // All maps are open.
    Run(session, "set Persistent_landsTicketsCount 60\n set LandsFxDone 1");
    Screen screen = Show(session);
    Scope drawing;
    // Draws in the same phase as FrameMeter, but only on frames whose number divides by 60, such
    // as 120 and 180, which keeps a long run short.
    FrameLoop::On(Phase::Save).Add(drawing, [&] {
        if (Time::FrameCount() % FRAMES_PER_DRAWING == 0)
            screen.Draw();
    });

    // The default of 20 rounds gives 2, so growth is taken from the end of round 2 to the end of
    // round 20. There must be at least 10 rounds, which the command line sees to: fewer would give
    // 0, no baseline, and a division by zero in the verbose listing.
    const int warmUp = conditions.Rounds / 10;
    double whenWarm = 0;
    Thumbnails thumbnailsWhenWarm;
    for (int round = 1; round <= conditions.Rounds; ++round)
    {
        // Rounds 1 to 10 give map 1 and rounds 11 to 20 map 2. Round 41 gives 40 / 10 % 4 + 1 = 1,
        // back at the first.
        const int map = (round - 1) / ROUNDS_A_DAY % MAPS + 1;
        // True for rounds 1, 11, 21 and so on, the first of each day; the map then stays for the
        // other nine.
        if (round % ROUNDS_A_DAY == 1)
            Run(session, fmt::format("rounds 0\n tap LandsButton\n wait MapChoice_{0}\n tap MapChoice_{0}", map));
        Run(session, "rounds 1");
        // A tap that failed to change the map would otherwise go unseen and leave the memory of
        // some maps out of the figure.
        if (const int played = App::UserData::Instance().MapInd(); played != map)
            throw Playtest::Failure("round {} was played on map {}, not {}", round, played, map);
        // Closes the day after rounds 10, 20 and so on, and moves the clock on by 24 hours. A
        // number of rounds that does not divide by ten ends within a day, without this visit.
        if (round % ROUNDS_A_DAY == 0)
            Run(session, "tap HousingButton\n wait Housing/HousingGnome\n advance 5\n rounds 0\n skip 24");
        // Memory and thumbnails are read at the same moment, so that the two growths reported at
        // the end cover the same rounds.
        if (round == warmUp)
        {
            whenWarm = ResidentMegabytes();
            thumbnailsWhenWarm = Thumbnails::Held();
        }
        // With 20 rounds this prints after rounds 2, 4 and so on to 20. The first line comes with
        // the baseline itself and so shows 0 thumbnails more.
        if (conditions.Verbose && round % warmUp == 0)
            fmt::print(stderr, "{:6.1f} MB after round {}, {} thumbnails more\n", ResidentMegabytes(), round,
                       Thumbnails::Held().Count - thumbnailsWhenWarm.Count);
    }
    // Can be negative, when memory was given back since the warm-up.
    Report("rss_growth_mb", ResidentMegabytes() - whenWarm);
    // The part of the growth that thumbnails explain. It is reported beside the whole and not
    // subtracted from it.
    Report("rss_growth_thumbnails_mb",
           static_cast<double>(Thumbnails::Held().Bytes - thumbnailsWhenWarm.Bytes) / (1 << 20));
}

}
