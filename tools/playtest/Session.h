#pragma once

#include "app/DataFolder.h"
#include "app/Options.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "playtest/Transcript.h"
#include "playtest/hands/Headless.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace App
{
class GameInstance;
}

namespace Backend
{
class LocalBackend;
}

namespace Playtest
{

/// How the game is to start.
struct Setup : App::Options
{
    /// Configuration keys, which win over those from any other source.
    Engine::Json Config = Engine::Json::object();
    std::uint64_t Seed = 1;
    bool Offline = false;
    /// Whether the player lives where the law asks for consent to ads, and so meets the consent form.
    bool ConsentRequired = false;
    /// Whether the wheel or the daily chests may open by themselves as the game starts.
    bool DailyGift = false;
    /// Whether the backend keeps every request for a test to read.
    bool KeepsRequests = true;
    /// Where the files that a script names for reading are looked for.
    std::filesystem::path ScriptFolder;

    void MergeConfigFile(const std::filesystem::path& file);
};

/// One run of the real game without a screen, on the stepped clock; a process can have only one. The preferences are
/// open from the beginning, and the game starts when it is first needed. From a test:
///
///     Playtest::Session session;
///     Playtest::Run(session, "set Persistent_coins 500\n wait Play\n tap Play");
///     session.WaitUntil([] { return ...; }, "the round to end");
class Session
{
public:
    static constexpr Engine::Seconds DEFAULT_PATIENCE{120};
    /// Inside the data folder.
    static constexpr auto BACKEND_FOLDER = "backend";

    /// Without a data folder it plays as a new player, in a temporary one.
    explicit Session(Setup setup = {});
    ~Session();

    const Setup& GetSetup() const { return _setup; }
    /// Throws once the game has started.
    Setup& ChangeSetup();

    /// The session's own backend, which a test may script before the game starts. Throws when offline.
    Backend::LocalBackend& GetBackend();

    /// Starts the game if it has not started.
    App::GameInstance& Game();
    /// Ends it in order.
    void Quit();
    /// Notes the date in the data folder, for the next run to go on from. Quitting does this too.
    void SaveDate() const;

    /// These throw `Failure` as soon as something has reached the exception channel.
    void Step();
    void Advance(Engine::Seconds span);
    /// Also throws when `patience` of the game's time, and then some real time for workers and the network, is over.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                   Engine::Seconds patience = DEFAULT_PATIENCE);

    const Transcript& Log() const { return _log; }
    QQuickRenderControl* RenderControl() { return _headless.RenderControl(); }

private:
    void Start();
    void StartBackend();
    void AwaitWorkers();
    std::filesystem::path ClockFile() const;

    /// What the session changes in the process, to be put back when it ends.
    Engine::Json _buildSettings;
    Engine::UtcTime _dateAtZero;

    Setup _setup;
    Transcript _log;
    QTemporaryDir _scratch;
    std::optional<App::DataFolder> _folder;
    std::unique_ptr<Backend::LocalBackend> _backend;
    Headless _headless;
    std::unique_ptr<App::GameInstance> _game;
    bool _started = false;
    bool _workersAreStuck = false;
};

}
