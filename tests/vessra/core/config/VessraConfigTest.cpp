/*
 * Checks how a VessraConfig turns a project and a JSON object of settings into addresses, log and
 * compression options, and how TablesConfig steps through its own list. The fixture's Make runs
 * Initialize before handing the config over, With adds a single setting to data that already has
 * an address, and the tests then read the getters. Some state lives outside the config: installed
 * services and host settings, which have to be in place before Make runs, address indexes in
 * SharedPrefs, which a later config with the same context picks up, and the static list in
 * TablesConfig, which the fixture empties after each test.
 */
#include "vessra/core/config/VessraConfig.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/platform/Platform.h"
#include "framework/util/SharedPrefs.h"
#include "support/Environment.h"
#include "support/InstalledServices.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"

#include <gmock/gmock.h>

namespace Corvana::Vessra
{
namespace
{

using namespace std::chrono_literals;
using Engine::Json;
using Framework::SharedPrefs;
using testing::ElementsAre;
using Urls = std::vector<std::string>;

const VessraProjectInfo LIVE{"bingo", "key", VessraProjectMode::Live};
const VessraProjectInfo DEV{"bingo", "key", VessraProjectMode::Dev};

class Configuration : public testing::Test
{
protected:
    // This body runs before the members are destroyed, so the tables list is emptied while the
    // device and services are still installed. The list is static and would otherwise carry over
    // into the next test.
    ~Configuration() override { TablesConfig::ResetTablesUrls(); }

    // Declared ahead of the services, so it exists when they are built and is destroyed after
    // them.
    const Testing::InstalledDevice device{{"com.example.app", "2.1", "Linux", "device-30"}};
    const Testing::InstalledServices services;

    // The data may be null, which stands for a project without settings. The context separates the
    // stored address indexes: context 7 uses keys such as "com.corvana.vessra.7HttpUrlIndex".
    static std::unique_ptr<VessraConfig> Make(const Json& data, const VessraProjectInfo& project = LIVE,
                                              int context = 0)
    {
        auto config = std::make_unique<VessraConfig>(context);
        config->Initialize(project, data);
        return config;
    }

    // One key beside an address that keeps the defaults out.
    static std::unique_ptr<VessraConfig> With(const char* key, const char* json)
    {
        // The json argument is parsed, so a string setting has to bring its own quotes: "7" is the
        // number seven, while a raw literal with inner quotes is text.
        return Make({{"vessraUdpHost", "host"}, {"vessraUdpPort", 1}, {key, Json::parse(json)}});
    }
};

TEST_F(Configuration, TakesAddressesAsOneAListOrTheTextOfAList)
{
    const std::pair<const char*, Urls> cases[] = {{R"(" WSS://A ")", {"WSS://A"}},
                                                  {R"(["wss://a", " wss://b ", ""])", {"wss://a", "wss://b"}},
                                                  {R"(" [\"wss://a\", \"ws://b\", 5]")", {"wss://a"}},
                                                  {R"("ws://a")", {}},
                                                  {R"("[\"wss://a\"")", {}},
                                                  {R"({"url":"wss://a"})", {}}};
    for (const auto& [json, urls] : cases)
        EXPECT_EQ(With("vessraWssUrl", json)->ServerWebSocketUrls(), urls) << json;
}

TEST_F(Configuration, OffersOnlyTheTransportsThatHaveAUsableAddress)
{
    // The socket address added to every case keeps the build's hosts out, so an empty result means
    // that the case itself offered nothing. The names are joined, and both transports together
    // would read "udphttp".
    const auto available = [](Json data) {
        data["vessraWssUrl"] = "wss://a";
        const auto config = Make(data);
        return std::string(config->CheckUdpAvailable() ? "udp" : "") + (config->CheckHttpAvailable() ? "http" : "");
    };
    // A port may be text but must lie in 1 to 65535, and a blank host counts as none. HTTP
    // addresses are trimmed, localhost is refused, and the upper-case scheme in the list is
    // refused too, unlike with sockets. When vessraHttpUrls is present it decides alone: the value
    // 5 yields nothing, although vessraHttpUrl beside it is usable.
    const std::pair<const char*, const char*> cases[] = {{R"({})", ""},
                                                         {R"({"vessraUdpHost":" h ","vessraUdpPort":"65535"})", "udp"},
                                                         {R"({"vessraUdpHost":"h","vessraUdpPort":70000})", ""},
                                                         {R"({"vessraUdpHost":"h","vessraUdpPort":0})", ""},
                                                         {R"({"vessraUdpHost":" ","vessraUdpPort":1})", ""},
                                                         {R"({"vessraHttpUrl":" http://a.b"})", "http"},
                                                         {R"({"vessraHttpUrl":"https://localhost/"})", ""},
                                                         {R"({"vessraHttpUrls":["https://a.b"]})", "http"},
                                                         {R"({"vessraHttpUrls":["HTTPS://a.b"]})", ""},
                                                         {R"({"vessraHttpUrls":5,"vessraHttpUrl":"https://a.b"})", ""}};
    for (const auto& [json, transports] : cases)
        EXPECT_EQ(available(Json::parse(json)), transports) << json;
}

TEST_F(Configuration, ReadsTheLogAndCompressionSections)
{
    // Plain text counts only with an HTTP scheme and is kept untrimmed, whereas the url of an
    // object is trimmed. Text holding an object is parsed like the object. An object without url
    // gives an empty string, which differs from the nullopt for a value of the wrong kind.
    const std::pair<const char*, std::optional<std::string>> logs[] = {
        {R"("HTTP://log ")", "HTTP://log "}, {R"({"url":" u "})", "u"}, {R"("{\"url\":\"u\"}")", "u"}, {"{}", ""},
        {R"("neither")", std::nullopt},      {"7", std::nullopt}};
    for (const auto& [json, url] : logs)
        EXPECT_EQ(With("log_reporter", json)->LogReporterUrl(), url) << json;

    // A section that is an object must say enabled, as a flag or as text; otherwise compression is
    // off and its minSize is ignored in favour of 13312. With both spellings present min_size
    // wins, so 10 beats 2048. A section that is not an object, such as false, leaves the defaults:
    // on, with 13312.
    const std::tuple<const char*, bool, int> sections[] = {
        {R"({"minSize":2048})", false, 13312},
        {R"({"enabled":true,"minSize":2048})", true, 2048},
        {R"({"enabled":"true","minSize":2048,"min_size":"10"})", true, 10},
        {"false", true, 13312}};
    for (const auto& [json, enabled, size] : sections)
    {
        const auto config = With("compression", json);
        EXPECT_EQ(std::pair(config->CompressionEnabled(), config->MinMessageBytesToCompress()),
                  std::pair(enabled, size))
            << json;
    }
}

TEST_F(Configuration, FallsBackToTheBuildsHostsWhenNoAddressIsUsable)
{
    const Testing::ScopedSettings hosts(Json::parse(R"({"vessra":{"hosts":{
        "live":{"udp":"u","backend":"b:8443","proxy":"p","second":"s","secondProxy":"sp","log":"l"},
        "dev":{"udp":"127.0.0.1:4000","backend":"d"}}}})"));

    // The data holds no address, so the live hosts apply even though vessraDev is true, and the
    // build's log host replaces log_reporter. The UDP host "u" has no port and gets 16666, while
    // "b:8443" keeps its own. Socket addresses come in the order backend, proxy, second,
    // secondProxy.
    const auto live = Make(Json::parse(R"({"vessraDev":true,"log_reporter":"https://x","compression":{}})"));
    EXPECT_EQ(live->GetUdpAddress(), (VessraConfig::UdpAddress{"u", 16666}));
    EXPECT_THAT(live->ServerWebSocketUrls(), ElementsAre("wss://b:8443/wss_16000/", "wss://p/wss_16000/",
                                                         "wss://s/wss_16000/", "wss://sp/wss_16000/"));
    EXPECT_EQ(live->GetHttpAddress(), "https://b:8443/");
    EXPECT_EQ(live->LogReporterUrl(), "https://l/api/v1/log/batch");
    EXPECT_EQ(live->HttpHeartbeatInterval(), 0s);
    EXPECT_FALSE(live->CompressionEnabled());

    // Here the port 4000 is split off the UDP host text. Dev mode also changes the socket path,
    // sets a heartbeat of one minute instead of zero, and adds a suffix to the project name.
    const auto dev = Make(nullptr, DEV);
    EXPECT_EQ(dev->GetUdpAddress(), (VessraConfig::UdpAddress{"127.0.0.1", 4000}));
    EXPECT_EQ(dev->GetWebSocketUrl(), "wss://d/wss_11000/");
    EXPECT_EQ(dev->HttpHeartbeatInterval(), 1min);
    EXPECT_EQ(dev->ProjectName(), "bingo_dev");
}

TEST_F(Configuration, RemembersTheCurrentAddressOfEachContext)
{
    const Json data{{"vessraHttpUrls", {"https://a.a", "https://b.b"}}};
    const auto config = Make(data, LIVE, 7);
    // The switch happens on another thread, and the preference is read only after the join and one
    // loop step, so a write handed over to the loop has had its turn.
    std::thread([&] { EXPECT_TRUE(config->NextHttpUrl()); }).join();
    Engine::FrameLoop::Step();
    EXPECT_EQ(SharedPrefs::GetInt("com.corvana.vessra.7HttpUrlIndex"), 1);
    // A new config with context 7 starts at the stored index 1, the second address, while context
    // 0 still starts at the first.
    EXPECT_EQ(Make(data, LIVE, 7)->GetHttpAddress(), "https://b.b");
    EXPECT_EQ(Make(data)->GetHttpAddress(), "https://a.a");

    // Moving on from the last address wraps to the first and returns false, so a caller can tell
    // that the list has been used up. With no UDP address the call also returns false, and the
    // index reads -1.
    EXPECT_FALSE(config->NextHttpUrl());
    EXPECT_EQ(config->GetHttpAddress(), "https://a.a");
    EXPECT_FALSE(config->NextUdpUrl());
    EXPECT_EQ(config->GetUdpAddress(), std::nullopt);
    EXPECT_EQ(SharedPrefs::GetInt("com.corvana.vessra.7UdpUrlIndex"), -1);

    // Two addresses allow the indexes 0 and 1, so 2 is the first one past the end. A stored index
    // outside the range falls back to the first address.
    for (const int stored : {-5, 2, INT_MAX})
    {
        SharedPrefs::SetInt("com.corvana.vessra.HttpUrlIndex", stored);
        EXPECT_EQ(Make(data)->GetHttpAddress(), "https://a.a") << stored;
    }
}

TEST_F(Configuration, DescribesTheApplicationAndTheDevice)
{
    // The description is compared as text, so the order of its fields matters as well as their
    // values.
    const auto config = Make(nullptr);
    EXPECT_EQ(config->AppInfo(), R"({"identifier":"com.example.app","version":"2.1","platform":"Linux",)"
                                 R"("packageVersion":"7.3.2","packageVersionName":"7.3.2-main"})");

    // This device's digest has both a "+" and a "/" in Base64.
    EXPECT_EQ(config->DebugId(), "300uJ00Gl9ozDWO6");
}

TEST(AppInfo, DescribesTheDeviceWhenTheApplicationKnowsIt)
{
    // The factory hands this object out as an IApplicationInfo only, so the device fields appear
    // just when the same object is also found to be an ISystemInfo.
    struct Phone : IApplicationInfo, ISystemInfo
    {
        std::string ApplicationIdentifier() const override { return {}; }
        std::string ApplicationVersion() const override { return {}; }
        std::string ApplicationPlatform() const override { return {}; }
        std::string DeviceIdentifier() const override { return {}; }
        std::string PersistentDataPath() const override { return {}; }
        std::string DeviceManufacturer() const override { return "Acme"; }
        std::string OperatingSystemFamily() const override { return "Linux"; }
        Version OperatingSystemVersion() const override { return {6, 1, 2, 3}; }
    };
    struct Services : DefaultVessraServicesFactory
    {
        std::shared_ptr<IApplicationInfo> CreateApplicationInfo() override { return std::make_shared<Phone>(); }
    };
    const Testing::InstalledServices services(std::make_shared<Services>());

    VessraConfig config(0);
    config.Initialize(LIVE);
    EXPECT_THAT(config.AppInfo(), testing::EndsWith(R"(,"deviceName":"Acme","osName":"Linux","osVersion":"6.1"})"));
}

TEST_F(Configuration, TableAddressesFollowTheProjectsModeAndWrapAround)
{
    const Testing::ScopedSettings hosts(
        Json::parse(R"({"vessra":{"hosts":{"live":{"static":"a","staticNoProxy":"b","staticThird":"c"}}}})"));
    // The setting turns the config's own mode to Dev, yet the paths below still use the live hosts
    // and "bingo_live": the tables list follows the mode of the project given to Initialize.
    EXPECT_EQ(With("vessraDev", "true")->Project().Mode, VessraProjectMode::Dev);
    // Passing true moves on to the next address, except that the first such call gives the first
    // one; false repeats the current address. The fourth round is back at "a".
    for (const auto* host : {"a", "b", "c", "a"})
    {
        EXPECT_EQ(TablesConfig::GetTablesPath(true), fmt::format("https://{}/bingo_live/", host));
        EXPECT_EQ(TablesConfig::GetTablesPath(false), fmt::format("https://{}/bingo_live/", host));
    }

    // Init replaces the list, trims each entry, drops blank ones and adds a final slash where it
    // is absent, so " x " becomes "x/" and "y/" stays.
    TablesConfig::Init({{"tables_path", {" x ", "", "y/"}}});
    EXPECT_THAT(TablesConfig::TablesUrls(), ElementsAre("x/", "y/"));
    TablesConfig::ResetTablesUrls();
    EXPECT_EQ(TablesConfig::GetTablesPath(true), std::nullopt);
}

}
}
