#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "vessra/core/config/AddressRotation.h"
#include "vessra/core/config/VessraProjectInfo.h"
#include "vessra/core/message/VessraValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra
{

/// How one backend context connects: its project, the addresses of each transport, and what it says of itself at login.
///
/// Each list of addresses has a current entry that survives restarts. `Initialize` and the setters belong to the main
/// thread, before any connection; after that any thread may read, and move on to the next address.
class VessraConfig
{
public:
    struct UdpAddress
    {
        std::string Host;
        std::uint16_t Port = 0;

        bool operator==(const UdpAddress&) const = default;
    };

    enum class WebSocketImplementations
    {
        LibraryWebSocket,
        SystemWebSocket,
    };

    explicit VessraConfig(int contextId) : _contextId(contextId) {}

    /// Reads the backend's keys of the game configuration, skipping what is unusable. If that leaves no transport an
    /// address, those of the build settings are used. Needs `VessraServices`.
    void Initialize(const VessraProjectInfo& project, const Engine::Json& data = nullptr);

    int ContextId() const { return _contextId; }
    const VessraProjectInfo& Project() const { return _project; }
    const std::string& ClientKey() const { return _project.ClientKey; }

    /// These three are empty before `Initialize`.
    const std::string& ProjectName() const { return _projectName; }
    const std::string& AppInfo() const { return _appInfo; }
    const std::string& DebugId() const { return _debugId; }

    std::vector<UdpAddress>& ServerUdpUrls() { return _udp.Addresses; }
    std::vector<std::string>& ServerWebSocketUrls() { return _webSocket.Addresses; }
    std::vector<std::string>& ServerHttpUrls() { return _http.Addresses; }

    std::optional<UdpAddress> GetUdpAddress() { return _udp.Current(); }
    std::optional<std::string> GetWebSocketUrl() { return _webSocket.Current(); }
    std::optional<std::string> GetHttpAddress() { return _http.Current(); }

    /// These move on to the next address and remember it, without waiting for the main thread. False when the list has
    /// wrapped around or is empty.
    bool NextUdpUrl();
    bool NextHttpUrl();
    void NextWebSocketUrl();

    bool CheckUdpAvailable() const;
    bool CheckWebSocketAvailable() const;
    bool CheckHttpAvailable();
    bool CheckConnectionParametersValid();

    /// Below one second there is no heartbeat.
    Engine::Seconds HttpHeartbeatInterval() const { return _httpHeartbeatInterval; }
    void SetHttpHeartbeatInterval(Engine::Seconds interval) { _httpHeartbeatInterval = interval; }

    bool CompressionEnabled() const { return _compressionEnabled; }
    void SetCompressionEnabled(bool enabled) { _compressionEnabled = enabled; }
    int MinMessageBytesToCompress() const { return _minMessageBytesToCompress; }
    void SetMinMessageBytesToCompress(int bytes) { _minMessageBytesToCompress = bytes; }

    WebSocketImplementations WebSocketImplementation() const { return _webSocketImplementation; }
    void SetWebSocketImplementation(WebSocketImplementations choice) { _webSocketImplementation = choice; }

    bool AutoJoinRoom() const { return _autoJoinRoom; }
    void SetAutoJoinRoom(bool join) { _autoJoinRoom = join; }

    /// What the login request starts from; null for nothing.
    const VessraObjectPtr& LoginParameters() const { return _loginParameters; }
    void SetLoginParameters(VessraObjectPtr parameters) { _loginParameters = std::move(parameters); }

    const std::optional<std::string>& LogReporterUrl() const { return _logReporterUrl; }
    void SetLogReporterUrl(std::optional<std::string> url) { _logReporterUrl = std::move(url); }

private:
    void SetProject(const VessraProjectInfo& project);
    void ParseNew(const Engine::Json& data);
    void ParseLogReporterSection(const Engine::Json& section);
    void ParseCompressionSection(const Engine::Json& section);
    void InitializeDefaultConnection();
    void InitializeDefaultTablesConfig(VessraProjectMode mode) const;
    void InitializeUrlIndices();
    void InitializeAppInfo();

    const int _contextId;
    VessraProjectInfo _project;
    std::string _projectName;
    std::string _appInfo;
    std::string _debugId;
    AddressRotation<UdpAddress> _udp{0};
    AddressRotation<std::string> _webSocket{0};
    AddressRotation<std::string> _http{0};
    Engine::Seconds _httpHeartbeatInterval = std::chrono::minutes(1);
    bool _compressionEnabled = true;
    int _minMessageBytesToCompress = 13 * 1024;
    WebSocketImplementations _webSocketImplementation = WebSocketImplementations::LibraryWebSocket;
    bool _autoJoinRoom = true;
    VessraObjectPtr _loginParameters;
    std::optional<std::string> _logReporterUrl;
};

}
