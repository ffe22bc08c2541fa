/*
 * Holds the commands of a playtest script: a table of names, argument patterns, kinds, functions
 * and help texts, and the functions behind it. Preparing commands change the session's Setup,
 * while others touch the screen, let the game run on, or check what it shows. Waits go through
 * Session::WaitUntil with a condition that is evaluated afresh, whereas the expectations look
 * once. What cannot be done or does not hold is thrown as Failure. The functions index their
 * arguments without counting them, so the caller must first match them against the row's pattern.
 */
#include "playtest/Commands.h"

#include "app/GameInstance.h"
#include "backend/LocalBackend.h"
#include "engine/core/Application.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/shell/player/UserData.h"
#include "playtest/AttentivePlayer.h"
#include "playtest/PreferenceCommands.h"
#include "playtest/Session.h"
#include "playtest/endurance/Ledger.h"
#include "playtest/endurance/Monkey.h"
#include "playtest/endurance/Troubles.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Failure.h"
#include "playtest/hands/Finger.h"
#include "sdk/local/StandIns.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>

namespace Playtest
{
namespace
{

using namespace Engine;

/// Longer than any view takes to show or hide.
constexpr Seconds LONGEST_TRANSITION = 3s;

// Looks at all views, not just the one that holds the item. A path that finds nothing counts as at
// rest if no view is appearing.
bool IsMoving(std::string_view path)
{
    // What a view that shows nothing yet holds cannot be seen, but is about to come.
    return IsAnyViewAppearing() ||
           std::ranges::any_of(FindVisible(path), [](const QQuickItem* item) { return IsInTransition(*item); });
}

/// On the screen and at rest, and, if it is a control, within reach.
bool IsReady(std::string_view path)
{
    // One match is enough. Reach is asked only of controls, so a label counts as ready even while
    // something covers it.
    return std::ranges::any_of(FindVisible(path), [](const QQuickItem* item) {
        return !IsInTransition(*item) && (!IsControl(*item) || ReachOf(*item).Point);
    });
}

bool ShowsText(std::string_view part)
{
    // The part must lie within a single text, in the same case; a phrase spread over two items is
    // not found.
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

Seconds Patience(const Arguments& arguments)
{
    // For the waits whose second word is optional: "wait NAME 5" waits five seconds at most, "wait
    // NAME" the default.
    return arguments.size() > 1 ? Seconds(arguments[1].Number()) : Session::DEFAULT_PATIENCE;
}

void PrintLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        fmt::print("{}\n", line);
}

void SetConfig(Session& session, const Arguments& arguments)
{
    // The cast makes this a JSON string with the word's characters, to be used when the word is
    // quoted or does not parse.
    const Json text = static_cast<const std::string&>(arguments[1]);
    // The word 5 is stored as a number and true as a boolean, while "5" in quotes stays a text, as
    // does a bare word such as hello, which is not JSON.
    session.ChangeSetup().Config[std::string(arguments[0])] =
        arguments[1].Quoted ? text : ParseJson(arguments[1]).value_or(text);
}

void SetConfigFile(Session& session, const Arguments& arguments)
{
    Setup& setup = session.ChangeSetup();
    // The name is joined to the script's folder, so a script finds its file whatever the working
    // directory is. An absolute path takes the folder's place.
    setup.MergeConfigFile(setup.ScriptFolder / arguments[0].c_str());
}

void SetSeed(Session& session, const Arguments& arguments)
{
    // The number passes through a double, which holds whole numbers exactly up to 2^53; a fraction
    // is rounded, 7.6 to 8.
    session.ChangeSetup().Seed = std::llround(arguments[0].Number());
}

void SetSize(Session& session, const Arguments& arguments)
{
    // The assignment is also the test: it is the freshly stored size that is checked for being
    // there.
    if (!(session.ChangeSetup().WindowSize = App::ParseSize(arguments[0])))
        throw Failure("{} is not a window size", arguments[0].c_str());
}

// The template's argument is fixed in the table's row, so two opposite commands share one body and
// each still has the signature that the table needs. SetInBackground, ExpectVisible and ExpectText
// do the same.
template <bool OFFLINE>
void SetOffline(Session& session, const Arguments&)
{
    session.ChangeSetup().Offline = OFFLINE;
}

void RequireConsent(Session& session, const Arguments&)
{
    session.ChangeSetup().ConsentRequired = true;
}

void AllowDailyGift(Session& session, const Arguments&)
{
    session.ChangeSetup().DailyGift = true;
}

void TapControl(Session& session, const Arguments& arguments)
{
    // A control on the move would be touched where it no longer is. This waits only for movement
    // to end, not for the control to appear; use the wait command before it for that.
    session.WaitUntil([&] { return !IsMoving(arguments[0]); }, "its view to come to rest", LONGEST_TRANSITION);
    Tap(arguments[0]);
}

void TapPoint(Session&, const Arguments& arguments)
{
    // The numbers are in the root item's own coordinates, while a touch needs those of the scene.
    // With the root drawn at half size from the corner, 400 200 touches the point 200, 100.
    TapAt(Stage::Current().Root().mapToScene({arguments[0].Number(), arguments[1].Number()}));
}

void DragItem(Session&, const Arguments& arguments)
{
    Drag(arguments[0], {arguments[1].Number(), arguments[2].Number()});
}

template <bool IN_BACKGROUND>
void SetInBackground(Session& session, const Arguments&)
{
    session.Game().SetInBackground(IN_BACKGROUND);
}

void SwitchBackend(Session& session, const Arguments& arguments)
{
    Backend::LocalBackend& backend = session.GetBackend();
    // Seeded by the setup and the frame, so a run that reaches this command at the same frame with
    // the same seed draws the same numbers, while a later call draws others.
    Random random(session.GetSetup().Seed + Time::FrameCount());
    if (arguments[0] == "stop")
        backend.Stop();
    else if (arguments[0] == "start")
        backend.Start();
    else if (arguments[0] == "garbage")
        AnswerGarbage(backend, random);
    else if (arguments[0] == "sense")
        backend.ClearScript();
    else
        throw Failure("expected stop, start, garbage or sense");
}

void FailNextVideo(Session&, const Arguments& arguments)
{
    // Replaces all of Showing, so members not named here return to their defaults, and giving the
    // command twice still leaves one failure. The seconds are rounded to milliseconds: 0.25
    // becomes 250.
    Sdk::Local::StandIns::Current().Ads.Rewarded().Showing = {
        .Delay = std::chrono::round<std::chrono::milliseconds>(Seconds(arguments[0].Number())), .Failures = 1};
}

void WaitAccount(Session& session, const Arguments&)
{
    using App::UserData;
    // Pairs the backend's key with the device's field. The names need not agree:
    // mineItemsCollected is compared with housingItemsCollected.
    static constexpr std::pair<const char*, App::PlayerValue<int> UserData::*> FIELDS[] = {
        {"bingoPoints", &UserData::bingoPoints},
        {"gamesCount", &UserData::gamesCount},
        {"coins", &UserData::coins},
        {"skips", &UserData::skips},
        {"luckyCharmCount", &UserData::luckyCharmCount},
        {"landsTicketsCount", &UserData::landsTicketsCount},
        {"mineItemsCollected", &UserData::housingItemsCollected}};

    for (const auto& [key, field] : FIELDS)
    {
        // Both sides are read again at each check, since either may change while the game runs on.
        // An attribute the backend does not hold counts as 0, so a device with no coins matches an
        // account that never stored any.
        const auto isEqual = [&] {
            const Json stored = session.GetBackend().Attribute(1, key);
            return (stored.is_null() ? Json(0) : stored) == (UserData::Instance().*field).Value();
        };
        // The fields are awaited one after another, each with a wait of its own, so that a failure
        // can name the one that lags behind.
        session.WaitUntil(isEqual, fmt::format("the account's {} to equal the device's", key));
    }
}

void SetLanguage(Session&, const Arguments& arguments)
{
    // Checked before the switch, so a wrong code leaves the present language in place.
    if (!Platform::Translations().HasLanguage(arguments[0]))
        throw Failure("there is no language {}", arguments[0].c_str());
    Platform::Translations().SetLanguage(arguments[0]);
}

void PlayRounds(Session& session, const Arguments& arguments)
{
    // Each command makes a new player whose count starts at zero, so "rounds 2" after "rounds 3"
    // plays two more. The limit of ten rounds in PlayUntil starts afresh for the same reason.
    AttentivePlayer(session).PlayRounds(static_cast<int>(arguments[0].Number()));
}

void PlayUntil(Session& session, const Arguments& arguments)
{
    // Being visible is enough here. The item may still be moving or out of reach, unlike what Wait
    // asks for.
    AttentivePlayer(session).PlayUntil([&] { return !FindVisible(arguments[0]).empty(); });
}

void OpenPopup(Session&, const Arguments& arguments)
{
    if (!Popups::Show(arguments[0]))
        throw Failure("there is no such popup");
}

void PlayToLastBall(Session& session, const Arguments&)
{
    AttentivePlayer(session).PlayToLastBall();
}

void PlayFor(Session& session, const Arguments& arguments)
{
    AttentivePlayer(session).PlayFor(Seconds(arguments[0].Number()));
}

void LetMonkeyPlay(Session& session, const Arguments& arguments)
{
    Monkey(session).Run(static_cast<int>(arguments[0].Number()));
}

void Wait(Session& session, const Arguments& arguments)
{
    session.WaitUntil([&] { return IsReady(arguments[0]); }, arguments[0], Patience(arguments));
}

void WaitGone(Session& session, const Arguments& arguments)
{
    // An item that was never there counts as gone, so the wait ends at once if the name is
    // misspelt or the item has yet to appear.
    session.WaitUntil([&] { return FindVisible(arguments[0]).empty(); }, arguments[0] + " to go", Patience(arguments));
}

void WaitText(Session& session, const Arguments& arguments)
{
    session.WaitUntil([&] { return ShowsText(arguments[0]); }, "the text", Patience(arguments));
}

void WaitLog(Session& session, const Arguments& arguments)
{
    // A matching line that the log already holds when the wait begins satisfies it too.
    session.WaitUntil([&] { return session.Log().Contains(arguments[0]); }, "the line", Patience(arguments));
}

void Advance(Session& session, const Arguments& arguments)
{
    session.Advance(Seconds(arguments[0].Number()));
}

void Skip(Session&, const Arguments& arguments)
{
    // Fractions work: 0.5 moves the clock by 30 minutes. Unlike Advance, this does not run the
    // session on.
    Time::SkipReal(arguments[0].Number() * 1h);
}

template <bool VISIBLE>
void ExpectVisible(Session&, const Arguments& arguments)
{
    // Fails when the two are equal: nothing found while the item is expected, or something found
    // while it is not.
    if (FindVisible(arguments[0]).empty() == VISIBLE)
        throw Failure("it is {}", VISIBLE ? "hidden or does not exist" : "visible");
}

template <bool SHOWN>
void ExpectText(Session&, const Arguments& arguments)
{
    // The message lists all the texts on the screen, so the log shows what was there instead.
    if (ShowsText(arguments[0]) != SHOWN)
        throw Failure("the screen reads {}", VisibleTexts());
}

void ExpectQuit(Session&, const Arguments&)
{
    if (!Application::IsQuitRequested())
        throw Failure("the game has not asked to quit");
}

void Shoot(Session&, const Arguments& arguments)
{
    SaveScreenshot(arguments[0].c_str());
}

void Kill(Session& session, const Arguments&)
{
    session.SaveDate();
    // _Exit does not flush the standard streams, so printed lines would be lost without this.
    std::fflush(stdout);
    // Runs no destructors and no exit handlers, so nothing that saves on the way out gets its
    // turn. Only the date, saved above, is kept on purpose.
    std::_Exit(EXIT_SUCCESS);
}

using enum Command::Kind;

// clang-format off
constexpr Command COMMANDS[] = {
    {"config", "KEY VALUE", Prepare, SetConfig, "override a configuration key; the value is JSON, or else text"},
    {"config-file", "FILE", Prepare, SetConfigFile, "the same for a JSON file, named from the script's folder"},
    {"seed", "N", Prepare, SetSeed, "as --seed"},
    {"size", "WxH", Prepare, SetSize, "as --size"},
    {"offline", "", Prepare, SetOffline<true>, "as --offline"},
    {"online", "", Prepare, SetOffline<false>, "undo that, after a restart"},
    {"consent-required", "", Prepare, RequireConsent, "live where ads need consent, and so meet the consent form"},
    {"daily-gift", "", Prepare, AllowDailyGift, "let the wheel or the daily chests open at the start when they are due"},

    {"tap", "NAME", Play, TapControl, "touch a control; fails if it is hidden, disabled or covered"},
    {"tap-at", "X Y", Play, TapPoint, "touch a point, in design units from the top left corner"},
    {"drag", "NAME DX DY", Play, DragItem, "drag from the middle of an item, by design units, y down"},
    {"back", "", Play, [](Session&, const Arguments&) { PressBack(); }, "press the back key"},
    {"background", "", Play, SetInBackground<true>, "leave the game; time then passes without frames"},
    {"foreground", "", Play, SetInBackground<false>, "return to it"},
    {"backend", "STATE", Anytime, SwitchBackend, "let the backend `stop` or `start`, or answer `garbage` or `sense`"},
    {"video-fails", "SECONDS", Play, FailNextVideo, "let the next rewarded video fail to appear, after so long"},
    {"language", "CODE", Play, SetLanguage, "switch the language, to \"de\" or \"zh-CN\", say"},

    {"popup", "NAME", Play, OpenPopup, "open a popup out of turn, to look at it"},
    {"play-until", "NAME", Play, PlayUntil, "play attentively until an item appears, ten rounds at most"},
    {"rounds", "N", Play, PlayRounds, "play so many rounds attentively, get past all popups, and end on the menu"},
    {"daub-all", "", Play, PlayToLastBall, "the same up to a round's last ball, leaving the round open"},
    {"play", "SECONDS", Play, PlayFor, "the same for so long"},
    {"monkey", "N", Play, LetMonkeyPlay, "do so many things at random while services fail, then finish a round"},

    {"wait", "NAME [SECONDS]", Play, Wait, "play on until an item is shown and, if it is a control, can be tapped"},
    {"wait-gone", "NAME [SECONDS]", Play, WaitGone, "until it is not shown"},
    {"wait-text", "TEXT [SECONDS]", Play, WaitText, "until a text on the screen contains this"},
    {"wait-log", "TEXT [SECONDS]", Play, WaitLog, "until a recent line of the console contains this"},
    {"wait-account", "", Play, WaitAccount, "until the backend's first account holds what the device holds"},
    {"advance", "SECONDS", Play, Advance, "play on for so long"},
    {"skip", "HOURS", Anytime, Skip, "move the date on, without frames"},

    {"list", "", Play, [](Session&, const Arguments&) { PrintLines(TappableControls()); }, "print the controls that can be tapped now"},
    {"texts", "", Play, [](Session&, const Arguments&) { PrintLines(VisibleTexts()); }, "print the texts on the screen"},
    {"shot", "FILE", Play, Shoot, "save a screenshot"},
    {"expect-visible", "NAME", Play, ExpectVisible<true>, "fail unless the item is shown"},
    {"expect-hidden", "NAME", Play, ExpectVisible<false>, "fail if it is"},
    {"expect-text", "TEXT", Play, ExpectText<true>, "fail unless a text on the screen contains this"},
    {"expect-no-text", "TEXT", Play, ExpectText<false>, "fail if one does"},
    {"expect-quit", "", Play, ExpectQuit, "fail unless the game has asked to quit"},

    {"set", "KEY VALUE", Anytime, SetPreference, "write a preference: 5 is an int, 5.0 a float, \"5\" or a word a text"},
    {"unset", "KEY", Anytime, [](Session&, const Arguments& key) { Preferences::DeleteKey(key[0]); }, "delete one"},
    {"print", "[KEY]", Anytime, PrintPreferences, "print one preference, or all"},
    {"expect", "KEY [OP] VALUE", Anytime, ExpectPreference, "compare one by == (the default) != < <= > >=; a missing one is `absent`"},

    {"ledger", "FILE", Play, [](Session&, const Arguments& file) { KeepLedger(file[0].c_str()); }, "fail if progress is behind this record of earlier runs, and keep it up"},
    {"audit", "FILE", Play, [](Session& session, const Arguments& file) { AuditLedger(session, file[0].c_str()); }, "fail unless each pack of skips in the ledger was credited once"},
    {"kill-at-write", "N", Anytime, [](Session&, const Arguments& n) { KillAtWrite(static_cast<int>(n[0].Number())); }, "die of SIGKILL at the Nth change from now to a file of the data folder"},
    {"restart", "", Ending, [](Session& session, const Arguments&) { session.Quit(); }, "quit, and go on in a new process on the same data"},
    {"kill", "", Ending, Kill, "the same, but die on the spot, saving nothing more"},
};
// clang-format on

}

double Word::Number() const
{
    bool isNumber = false;
    const double number = QString::fromStdString(*this).toDouble(&isNumber);
    // The whole word must be a number: "1.5" and "1e3" pass, "5x" and "1,5" do not. Words such as
    // "inf" and "nan" do convert, hence the second test, which keeps them out of the durations and
    // counts made from the result.
    if (!isNumber || !std::isfinite(number))
        throw Failure("{} is not a number", c_str());
    return number;
}

std::span<const Command> Commands()
{
    // The table is constant and lasts as long as the program, so the span may be kept.
    return COMMANDS;
}

}
