/*
 * Starts the built programs as child processes and judges them by exit status, standard error and
 * the files they leave. A test calls `Start`, may then write to the process or signal it, and
 * calls `Finish`, which waits for the end and collects the outcome. One `QProcess` serves all the
 * runs of a test, so each run must be finished before the next starts. The runs of a test also
 * share one scratch folder as their working directory.
 */
#include "app/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "support/TempFolder.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;

namespace
{

// Bounds the wait for a start and the wait for an end separately, so that a program that hangs
// fails its test instead of holding up the run.
constexpr int WATCHDOG_MS = 120'000;

/// Runs the real programs, each on a data folder of its own.
class Programs : public testing::Test
{
protected:
    struct Outcome
    {
        int Status = 0;
        std::string Errors;
    };

    void Start(const char* program, const QStringList& arguments)
    {
        // The child inherits this environment, so both must be set before the start. They let the
        // programs run without a display or a sound device.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("SDL_AUDIODRIVER", "dummy");
        // Relative paths in the arguments, such as `--data-dir new`, therefore land in the scratch
        // folder.
        process.setWorkingDirectory(scratch.Path().c_str());
        process.start((Engine::Folders::Packaged() / "../bin" / program).c_str(), arguments);
        ASSERT_TRUE(process.waitForStarted(WATCHDOG_MS));
    }

    Outcome Finish()
    {
        EXPECT_TRUE(process.waitForFinished(WATCHDOG_MS));
        // After a crash `exitCode()` means nothing, so the kind of exit is checked as well.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardError().toStdString()};
    }

    Testing::TempFolder scratch;
    QProcess process;
};

TEST_F(Programs, BingoRefusesABadStartInOneLineAndChangesNothing)
{
    // Serves two cases: as settings that are not JSON, and as a parent that is no folder, under
    // which `file/new` cannot be made.
    ASSERT_TRUE(Engine::WriteFileWhole(scratch / "file", "not JSON"));
    // Lives until the test ends, so the last case finds its folder in use.
    const App::DataFolder taken(scratch / "taken");
    // A folder that not even root may write to. /proc is there wherever programs run; /sys is not mounted in every
    // chroot or container, and where it is missing its empty folder is writable.

    for (const auto& [arguments, reason] : {std::pair{"--data-dir new --frobnicate", "--frobnicate"},
                                            {"--data-dir new --size 540", "WxH"},
                                            {"--data-dir new --size 0x960", "WxH"},
                                            {"--data-dir new --settings missing", "missing"},
                                            {"--data-dir new --settings file", "does not hold a JSON object"},
                                            {"--data-dir new --settings .", "cannot be read"},
                                            {"--data-dir file/new", "cannot write"},
                                            {"--data-dir /proc", "cannot write"},
                                            {"--data-dir taken", "already running"}})
    {
        SCOPED_TRACE(arguments);
        // Splits at each space, so no argument here may contain one: `--data-dir new --size 540`
        // becomes four arguments.
        Start("bingo", QString(arguments).split(' '));
        const Outcome outcome = Finish();
        EXPECT_NE(outcome.Status, 0);
        EXPECT_THAT(outcome.Errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1);
        // A refused start must not even have made the data folder.
        EXPECT_FALSE(std::filesystem::exists(scratch / "new"));
    }
}

TEST_F(Programs, BingoEndsInOrderOnASignal)
{
    // The preferences' log fills as frames are saved, and is folded into the file when the game closes it in order.
    const auto logSize = [](const std::filesystem::path& folder) {
        // Until the program has opened its storage there is no log. The error code turns that into
        // a size of 0 where the other overload would throw.
        std::error_code absent;
        const auto size = std::filesystem::file_size(folder / "preferences.db-wal", absent);
        return absent ? 0 : size;
    };
    for (const int number : {SIGINT, SIGTERM})
    {
        // A folder for each signal, named by its number, so that the log of the first run cannot
        // end the wait of the second.
        const auto folder = scratch / std::to_string(number);
        Start("bingo", {"--data-dir", folder.c_str()});
        // `waitForFinished` does two jobs here: it spaces the checks by up to 10 ms, and it
        // returns true if the program ends too early, which fails the test.
        while (logSize(folder) == 0)
            ASSERT_FALSE(process.waitForFinished(10)) << process.readAllStandardError().toStdString();
        kill(pid_t(process.processId()), number);
        EXPECT_EQ(Finish().Status, 0);
        // The log was seen filled before the signal, so an empty one now shows an orderly close
        // and not a run that saved nothing.
        EXPECT_EQ(logSize(folder), 0u);

        ASSERT_TRUE(Engine::OpenStorage(folder));
        EXPECT_THAT(Engine::Preferences::Keys(), testing::Not(testing::IsEmpty()));
        Engine::CloseStorage();
    }
}

TEST_F(Programs, PlaytestFailsWithTheLineAndTheReason)
{
    for (const auto& [script, reason] : {std::pair{"# note\n\ntap Nothing", "line 3: tap Nothing: Nothing is hidden"},
                                         {"fly", "line 1: fly: there is no such command"},
                                         {"drag Map 1", "expected drag NAME DX DY"},
                                         {"advance soon", "soon is not a number"},
                                         {"wait Nothing 0.1", "waited in vain for Nothing"},
                                         {"advance 0.1\nseed 4", "line 2: seed 4: this must come before"},
                                         {"set n 5\nexpect n \"5\"", "it is 5"},
                                         {"expect n < 1\nrestart", "it is absent"},
                                         {"expect-text \"no such text\"", "the screen reads"}})
    {
        SCOPED_TRACE(script);
        Start("playtest", {"--offline", "-"});
        process.write(script);
        // The script arrives over standard input; closing the channel tells the program that it is
        // complete.
        process.closeWriteChannel();
        const Outcome outcome = Finish();
        EXPECT_EQ(outcome.Status, 1);
        EXPECT_THAT(outcome.Errors, HasSubstr(reason));
    }
}

}
