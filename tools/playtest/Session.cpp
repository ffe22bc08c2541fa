#include "playtest/Session.h"

#include "app/GameInstance.h"
#include "backend/LocalBackend.h"
#include "engine/core/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/ThreadPool.h"
#include "engine/net/Http.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/config/Config.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/meta/wheel/WheelController.h"
#include "playtest/TestDevice.h"
#include "playtest/hands/Failure.h"
#include "sdk/local/StandIns.h"
#include "vessra/services/logs/LogRecorder.h"

#include <QStyleHints>

#include <thread>

namespace Playtest
{
namespace
{

using namespace Engine;
using SystemClock = std::chrono::steady_clock;

constexpr QSize DEFAULT_SIZE{540, 960};

/// Real time, all three: how long a frame waits for the workers, how long a wait goes on after the game's time for it
/// is over, and the nap between two looks.
constexpr auto WORKER_PATIENCE = 3s;
constexpr auto LAST_CHANCE = 3s;
constexpr auto NAP = 200us;
/// Nothing tells whether a socket is about to deliver, so with one each frame leaves the network this much real time.
/// Without it the game's time-outs would be over before the backend had seen the request.
constexpr auto ONLINE_PACE = 500us;

std::optional<Json> ReadJson(const std::filesystem::path& file)
{
    return ParseJson(ReadFile(file).value_or(""));
}

bool MayUseSockets(const Setup& setup)
{
    return !setup.SettingsFile.empty() || setup.Config.contains("vessraUdpHost") ||
           setup.Config.contains("vessraWssUrl");
}

bool WorkersAreIdle()
{
    return ThreadPool::IsIdle() && Http::IsIdle();
}

/// The patch that turns `now` back into `before`.
Json PatchBack(const Json& now, const Json& before)
{
    Json patch = Json::object();
    for (const auto& [key, value] : now.items())
    {
        if (!before.contains(key))
            patch[key] = nullptr;
        else if (value.is_object() && before[key].is_object())
            patch[key] = PatchBack(value, before[key]);
        else if (value != before[key])
            patch[key] = before[key];
    }
    for (const auto& [key, value] : before.items())
    {
        if (!now.contains(key))
            patch[key] = value;
    }
    return patch;
}

}

void Setup::MergeConfigFile(const std::filesystem::path& file)
{
    const auto keys = ReadJson(file);
    if (!keys || !keys->is_object())
        throw Failure("{} does not hold a JSON object", file.string());
    Config.update(*keys);
}

Session::Session(Setup setup)
    : _buildSettings(BuildSettings::Get("")),
      _dateAtZero(Time::UtcNow() - std::chrono::round<std::chrono::microseconds>(Time::Real())),
      _setup(std::move(setup))
{
    _folder.emplace(_setup.DataFolder.empty() ? _scratch.filePath("data").toStdString() : _setup.DataFolder.string());

    // The date goes on from where the last run on this folder left it.
    if (const auto seconds = ReadJson(ClockFile()); seconds && seconds->is_number_integer())
        Time::SetUtcNow(UtcTime(std::chrono::seconds(seconds->get<std::int64_t>())));
    // Qt tells a double tap by the system's clock, on which all taps of a script come at once.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

Session::~Session()
{
    Quit();
    BuildSettings::Merge(PatchBack(BuildSettings::Get(""), _buildSettings));
    Time::SetUtcNow(_dateAtZero + std::chrono::round<std::chrono::microseconds>(Time::Real()));
}

Setup& Session::ChangeSetup()
{
    if (_started)
        throw Failure("this must come before the game starts");
    return _setup;
}

App::GameInstance& Session::Game()
{
    if (!std::exchange(_started, true))
        Start();
    if (!_game)
        throw Failure("the game is not running");
    return *_game;
}

Backend::LocalBackend& Session::GetBackend()
{
    if (_setup.Offline)
        throw Failure("there is no backend offline");
    if (!_backend)
        StartBackend();
    return *_backend;
}

void Session::Quit()
{
    _game.reset();
    SaveDate();
}

void Session::SaveDate() const
{
    if (!WriteFileWhole(ClockFile(), std::to_string(Time::UnixSeconds() + 1)))
        Console::Warning("The date could not be kept for the next run");
}

void Session::Step()
{
    Game().Step(FrameLoop::FRAME);
    AwaitWorkers();
    if (_backend && MayUseSockets(_setup))
        std::this_thread::sleep_for(ONLINE_PACE);
    _log.ThrowOnException();
}

void Session::Advance(Seconds span)
{
    for (auto frames = std::llround(span / FrameLoop::FRAME); frames > 0; --frames)
        Step();
}

void Session::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds patience)
{
    Game();
    for (const Seconds end = Time::Real() + patience; Time::Real() < end; Step())
    {
        if (condition())
            return;
    }
    for (const auto end = SystemClock::now() + LAST_CHANCE; !condition(); Game().Step(0s))
    {
        if (SystemClock::now() > end)
            throw Failure("waited in vain for {}", what);
        std::this_thread::sleep_for(NAP);
    }
}

void Session::Start()
{
    if (!_setup.Offline)
        GetBackend();

    Json config = Json::object();
    if (!_setup.SettingsFile.empty())
        BuildSettings::MergeFile(_setup.SettingsFile);
    else if (_backend) // HTTPS is the one wire whose traffic a frame can wait for, so only with it does a run repeat.
        config = _backend->ConfigFor(Backend::Wire::Https);
    else
        config["vessraHttpUrl"] = "https://backend.invalid/";
    config.update(_setup.Config);
    Corvana::Framework::Config::SetOverrides(config);
    Random::Global() = Random(_setup.Seed);
    InstallTestDevice(_setup.Seed, _setup.Offline);
    // The log goes to this data folder, though a game before in the process has ended the recording as it quit.
    Corvana::Vessra::LogRecorder::Restart();
    _game = std::make_unique<App::GameInstance>(_setup.WindowSize.value_or(DEFAULT_SIZE), _headless.RenderControl());
    Sdk::Local::StandIns::Current().Consent.Regulated = _setup.ConsentRequired;
    App::WheelController::Shown = App::DailyBonusController::Shown = !_setup.DailyGift;
}

/// Its accounts lie in the data folder, so they are still there after a restart.
void Session::StartBackend()
{
    _backend = Backend::LocalBackend::Resume({
        .dataFolder = Folders::Persistent() / BACKEND_FOLDER,
        .servedFolder = Folders::Packaged().parent_path() / "served",
        .unixSeconds = Time::UnixSeconds,
        .keepsRequests = _setup.KeepsRequests,
    });
    BuildSettings::Merge(_backend->ClientSettings());
}

/// Lets work that a frame has started end before the next, so that a run repeats however busy the machine is. A job
/// that needs frames in order to end is waited for only once.
void Session::AwaitWorkers()
{
    const auto end = SystemClock::now() + WORKER_PATIENCE;
    while (!_workersAreStuck && !WorkersAreIdle() && SystemClock::now() < end)
        std::this_thread::sleep_for(NAP);
    _workersAreStuck = !WorkersAreIdle();
}

std::filesystem::path Session::ClockFile() const
{
    return Folders::Persistent() / "playtest-date";
}

}
