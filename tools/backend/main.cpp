/*
 * Runs the local backend as a program of its own until it is interrupted or terminated. It reads
 * the options, resumes the backend, writes the settings file that the game is started with, and
 * then sleeps until a signal comes. Exceptions on the way end in one line on stderr and exit code
 * 1.
 */
#include "backend/LocalBackend.h"
#include "engine/storage/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace
{

using Backend::Json;
namespace fs = std::filesystem;

Json ReadObject(const fs::path& file)
{
    // An unreadable file is treated as empty text, so it ends in the same exception as malformed
    // JSON or a value that is not an object.
    const auto value = Engine::ParseJson(Engine::ReadFile(file).value_or(""));
    if (!value || !value->is_object())
        throw std::runtime_error(file.string() + " does not hold a JSON object");
    return *value;
}

}

int main(int argc, char** argv)
try
{
    // Goes up two levels from the executable: /build/bin/tool gives /build.
    const fs::path buildFolder = fs::canonical("/proc/self/exe").parent_path().parent_path();
    Backend::Options options{
        .dataFolder = buildFolder / "backend-data", .servedFolder = buildFolder / "served", .keepsRequests = false};
    fs::path settingsFile, configFile;

    CLI::App command("Serves accounts, configuration, tables and pictures to the game, on 127.0.0.1 only.");
    // Must precede the options, which take over these defaults as they are added; the help then
    // shows their initial values.
    command.option_defaults()->always_capture_default();
    command.add_option("--data", options.dataFolder, "Where accounts, the certificate and uploaded logs are kept");
    command.add_option("--served", options.servedFolder, "The folder of files to serve");
    command.add_option("--settings", settingsFile, "Where to write the game's settings (default: in the data folder)");
    command.add_option("--config", configFile, "A JSON object of configuration strings")->check(CLI::ExistingFile);
    command.add_option("--udp-port", options.ports.udp, "The KCP port; 0 for the last run's, or any free one");
    command.add_option("--tls-port", options.ports.tls, "The HTTPS and WebSocket port, likewise");
    command.add_option("--client-key", options.clientKey, "The key that clients must show");
    // Returns from main by itself on a bad option or on --help.
    CLI11_PARSE(command, argc, argv);
    // Waits for the parsing, because --data may have moved the data folder.
    if (settingsFile.empty())
        settingsFile = options.dataFolder / "settings.json";

    // Blocked before the backend's thread starts, so that they are left for sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto backend = Backend::LocalBackend::Resume(options);
    if (!configFile.empty())
        backend->SetConfigStrings(ReadObject(configFile));
    if (!Engine::WriteFileWhole(settingsFile, backend->ClientSettings().dump(4) + "\n"))
        throw std::runtime_error(settingsFile.string() + " cannot be written");
    fmt::print("Serving {} and KCP on port {}. Start the game with:\n  bingo --settings {}\n", backend->HttpsUrl(),
               backend->BoundPorts().udp, settingsFile.string());
    // Output to a pipe or file is buffered, and would otherwise stay unseen while the program
    // sleeps below.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    backend->DisconnectClients();
}
catch (const std::exception& error)
{
    fmt::print(stderr, "local-backend: {}\n", error.what());
    return 1;
}
