/*
 * Works out how a context connects, from the game configuration where it is usable and from the
 * build settings otherwise. Initialize sets the project, parses the data, and puts the default
 * addresses in place if no transport has a usable one. The table addresses, the saved list
 * positions and the application data follow. After that the Next methods move through the lists
 * and save each new position under a key of the context.
 */
#include "vessra/core/config/VessraConfig.h"

#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/net/Base64.h"
#include "engine/net/Hash.h"
#include "engine/storage/BuildSettings.h"
#include "framework/util/DictionaryUtility.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/core/services/PackageInfo.h"
#include "vessra/core/services/VessraServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Corvana::Vessra
{

using Engine::Json;
using Framework::DictionaryUtility;

namespace
{

// An MD5 digest has 16 bytes and gives 24 Base64 characters, of which the last two are padding, so
// the first 16 hold none.
constexpr std::size_t DEBUG_ID_LENGTH = 16;

const char* NameOf(VessraProjectMode mode)
{
    return mode == VessraProjectMode::Dev ? "dev" : "live";
}

// A host of the build settings. It may carry a port.
std::string Host(VessraProjectMode mode, std::string_view name)
{
    return Engine::BuildSettings::GetString(fmt::format("vessra.hosts.{}.{}", NameOf(mode), name),
                                            fmt::format("{}.{}.vessra.invalid", name, NameOf(mode)));
}

std::optional<std::uint16_t> ParsePort(std::string_view text)
{
    // 70000 and -1 do not fit and give nothing. 0 passes here, but CheckUdpAvailable treats it as
    // no port.
    const auto number = Engine::ParseInt(text);
    return number && std::in_range<std::uint16_t>(*number) ? std::optional<std::uint16_t>(*number) : std::nullopt;
}

VessraConfig::UdpAddress DefaultUdpAddress(VessraProjectMode mode)
{
    const auto host = Host(mode, "udp");
    // A host with one colon brings its own port. If that port cannot be read it becomes 0, which
    // makes UDP count as unavailable instead of using the default of the mode.
    if (const auto pieces = Engine::Split(host, ':'); pieces.size() == 2)
        return {pieces[0], ParsePort(pieces[1]).value_or(0)};
    return {host, static_cast<std::uint16_t>(mode == VessraProjectMode::Dev ? 10666 : 16666)};
}

std::string TrimmedText(const Json& data, std::string_view key)
{
    return std::string(Engine::Trim(DictionaryUtility::SafeGetValue<std::string>(data, key, "")));
}

std::optional<std::string> UrlWithScheme(const Json& value, std::string_view scheme)
{
    if (!value.is_string())
        return std::nullopt;
    const auto url = Engine::Trim(value.get_ref<const std::string&>());
    return Engine::ToLower(url).starts_with(scheme) ? std::optional<std::string>(url) : std::nullopt;
}

// The input is one address, a list, or the text of a list. Anything else, and an empty list, changes nothing.
void ParseUrls(std::vector<std::string>& urls, const Json& input, std::string_view scheme)
{
    if (const auto url = UrlWithScheme(input, scheme))
    {
        urls = {*url};
        return;
    }
    const Json list =
        input.is_string() ? Engine::ParseJson(input.get_ref<const std::string&>()).value_or(Json()) : input;
    if (!list.is_array() || list.empty())
        return;
    // From here the old addresses are gone, even if no element turns out to be a string with the
    // right scheme.
    urls.clear();
    for (const auto& element : list)
        if (const auto url = UrlWithScheme(element, scheme))
            urls.push_back(*url);
}

bool LooksLikeWebAddress(std::string_view text)
{
    const auto separator = text.find("://");
    return (separator == 4 || separator == 5) && Engine::ToLower(text).starts_with("http");
}

// The write is not waited for: a transport that moves on may hold a lock that the main thread is about to take.
template <typename Address>
bool MoveOnAndRemember(AddressRotation<Address>& rotation, const std::string& key)
{
    const bool movedForward = rotation.Next();
    Engine::MainThread::Run([key, index = rotation.Index()] { VessraServices::SharedPrefs().SetInt(key, index); });
    return movedForward;
}

std::string GenerateDebugId(const IApplicationInfo& application)
{
    const auto identity = application.DeviceIdentifier() + application.ApplicationIdentifier();
    auto id = Engine::ToBase64(Engine::Md5(Engine::AsBytes(identity))).substr(0, DEBUG_ID_LENGTH);
    // Leaves only letters and digits, as + and / are the only other characters in this part of the
    // text.
    std::ranges::replace_if(id, [](char c) { return c == '+' || c == '/'; }, '0');
    return id;
}

}

void VessraConfig::Initialize(const VessraProjectInfo& project, const Json& data)
{
    const bool hasData = data.is_object() && !data.empty();
    SetProject(project);
    if (hasData)
        ParseNew(data);
    if (!hasData || !CheckConnectionParametersValid())
    {
        // ParseNew may have changed the mode through vessraDev. The default hosts have to match
        // the mode passed in, so the project is set again.
        SetProject(project);
        InitializeDefaultConnection();
    }
    InitializeDefaultTablesConfig(project.Mode);
    // Comes after the check above, because CheckHttpAvailable reads the current address and may
    // thereby reset the index.
    InitializeUrlIndices();
    InitializeAppInfo();
}

bool VessraConfig::NextUdpUrl()
{
    return MoveOnAndRemember(_udp, VessraPrefs::GetUdpUrlIndex(_contextId));
}

bool VessraConfig::NextHttpUrl()
{
    return MoveOnAndRemember(_http, VessraPrefs::GetHttpUrlIndex(_contextId));
}

void VessraConfig::NextWebSocketUrl()
{
    MoveOnAndRemember(_webSocket, VessraPrefs::GetWebSocketUrlIndex(_contextId));
}

bool VessraConfig::CheckUdpAvailable() const
{
    // Only the first address is judged, whichever one is current.
    return !_udp.Addresses.empty() && !_udp.Addresses.front().Host.empty() && _udp.Addresses.front().Port != 0;
}

bool VessraConfig::CheckWebSocketAvailable() const
{
    return !_webSocket.Addresses.empty();
}

bool VessraConfig::CheckHttpAvailable()
{
    const auto url = GetHttpAddress().value_or("");
    return std::ranges::any_of(std::array<std::string_view, 2>{"http://", "https://"}, [&](std::string_view scheme) {
        // A dot must follow at least one character after the scheme: a host "a.b" passes, a bare
        // "localhost" does not.
        return url.starts_with(scheme) && url.find('.', scheme.size() + 1) != url.npos;
    });
}

bool VessraConfig::CheckConnectionParametersValid()
{
    return CheckUdpAvailable() || CheckWebSocketAvailable() || CheckHttpAvailable();
}

void VessraConfig::SetProject(const VessraProjectInfo& project)
{
    _project = project;
    _projectName = fmt::format("{}_{}", project.ProjectID, NameOf(project.Mode));
}

void VessraConfig::ParseNew(const Json& data)
{
    const auto udpHost = TrimmedText(data, "vessraUdpHost");
    // Host and port count only together; with one missing, the addresses stay as they were.
    if (const auto udpPort = ParsePort(TrimmedText(data, "vessraUdpPort")); udpPort && !udpHost.empty())
        _udp.Addresses = {{udpHost, *udpPort}};

    // When the list key exists, the single address is not consulted, even if the list is unusable.
    // The single one is taken without a scheme check, which is left to CheckHttpAvailable.
    if (const auto urls = data.find("vessraHttpUrls"); urls != data.end())
        ParseUrls(_http.Addresses, *urls, "https://");
    else if (const auto url = TrimmedText(data, "vessraHttpUrl"); !url.empty())
        _http.Addresses = {url};

    ParseUrls(_webSocket.Addresses, data.value("vessraWssUrl", Json()), "wss://");

    // Changes the mode only. The project name keeps the mode passed to Initialize.
    if (const auto dev = DictionaryUtility::TryGetValue<bool>(data, "vessraDev"))
        _project.Mode = *dev ? VessraProjectMode::Dev : VessraProjectMode::Live;

    ParseLogReporterSection(data.value("log_reporter", Json()));
    ParseCompressionSection(data.value("compression", Json()));
}

void VessraConfig::ParseLogReporterSection(const Json& section)
{
    if (section.is_object())
        _logReporterUrl = TrimmedText(section, "url");
    if (!section.is_string())
        return;

    const auto& text = section.get_ref<const std::string&>();
    // The text may be the address itself or JSON for the section. Only a parsed object is passed
    // on, so the recursion goes one level deep.
    if (LooksLikeWebAddress(text))
        _logReporterUrl = text;
    else if (const auto parsed = Engine::ParseJson(text); parsed && parsed->is_object())
        ParseLogReporterSection(*parsed);
}

void VessraConfig::ParseCompressionSection(const Json& section)
{
    // Without a section, compression keeps its earlier setting; a section without "enabled"
    // switches it off.
    if (!section.is_object())
        return;
    _compressionEnabled = DictionaryUtility::SafeGetValue(section, "enabled", false);
    if (!_compressionEnabled)
        return;
    // min_size wins over minSize, and minSize over the present value. With minSize 2000 and
    // min_size 500 the limit is 500; with neither, the initial 13 * 1024 = 13312 stays.
    const int secondChoice = DictionaryUtility::SafeGetValue(section, "minSize", _minMessageBytesToCompress);
    _minMessageBytesToCompress = DictionaryUtility::SafeGetValue(section, "min_size", secondChoice);
}

void VessraConfig::InitializeDefaultConnection()
{
    const auto mode = _project.Mode;
    const bool dev = mode == VessraProjectMode::Dev;

    _udp.Addresses = {DefaultUdpAddress(mode)};
    _webSocket.Addresses.clear();
    for (const auto name : {"backend", "proxy", "second", "secondProxy"})
        _webSocket.Addresses.push_back(
            fmt::format("wss://{}{}", Host(mode, name), dev ? "/wss_11000/" : "/wss_16000/"));
    _http.Addresses = {fmt::format("https://{}/", Host(mode, "backend"))};
    // In live mode the interval is zero, which means no heartbeat.
    _httpHeartbeatInterval = std::chrono::minutes(dev ? 1 : 0);
    _logReporterUrl = fmt::format("https://{}/api/v1/log/batch", Host(mode, "log"));
}

void VessraConfig::InitializeDefaultTablesConfig(VessraProjectMode mode) const
{
    const auto add = [&](std::string_view name) {
        TablesConfig::AddTableUrl(fmt::format("https://{}/{}/", Host(mode, name), _projectName));
    };
    // The table list is shared by all contexts, so the context initialized last decides it.
    TablesConfig::ResetTablesUrls();
    add("static");
    add("staticNoProxy");
    if (mode == VessraProjectMode::Live)
        add("staticThird");
}

void VessraConfig::InitializeUrlIndices()
{
    auto& preferences = VessraServices::SharedPrefs();
    // A saved index may lie beyond a list that has become shorter; Current then goes back to 0. A
    // saved 3 with two addresses gives the first.
    _webSocket.SetIndex(preferences.GetInt(VessraPrefs::GetWebSocketUrlIndex(_contextId), 0));
    _udp.SetIndex(preferences.GetInt(VessraPrefs::GetUdpUrlIndex(_contextId), 0));
    _http.SetIndex(preferences.GetInt(VessraPrefs::GetHttpUrlIndex(_contextId), 0));
}

void VessraConfig::InitializeAppInfo()
{
    const auto& application = VessraServices::ApplicationInfo();
    VessraObject info{{"identifier", application.ApplicationIdentifier()},
                      {"version", application.ApplicationVersion()},
                      {"platform", application.ApplicationPlatform()},
                      {"packageVersion", PackageInfo::VERSION_CODE},
                      {"packageVersionName", PackageInfo::VERSION_NAME}};
    // The system details are optional: they are added only if the application object also
    // implements ISystemInfo.
    if (const auto* system = dynamic_cast<const ISystemInfo*>(&application))
    {
        const auto version = system->OperatingSystemVersion();
        info.Set("deviceName", system->DeviceManufacturer());
        info.Set("osName", system->OperatingSystemFamily());
        info.Set("osVersion", fmt::format("{0}.{1}", version.Major, version.Minor));
    }
    _appInfo = info.ToJSONString();

    _debugId = GenerateDebugId(application);
    // The tracker gets the same id that VessraClient adds to requests as debugID.
    VessraServices::Analytics().GetTracker(_contextId).SetDebugId(_debugId);
}

}
