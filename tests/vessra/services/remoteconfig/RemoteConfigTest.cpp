#include "engine/core/Errors.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Files.h"
#include "framework/util/http/SystemHttpClient.h"
#include "support/FakeConfig.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/remoteconfig/VessraConfigExtention.h"
#include "vessra/services/remoteconfig/VessraConfigProvider.h"

#include <gmock/gmock.h>

using namespace Corvana::Framework;
using namespace Corvana::Vessra;
using namespace Engine;

namespace
{

constexpr const char* PATH = "/api/v1/configStrings";

/// The loopback server has no TLS, so this posts to the same address without it.
class PlainHttpClient : public IHttpClient
{
public:
    std::string ImplementationName() const override { return "PlainHttpClient"; }
    void Reset() override { _client.Reset(); }
    void SetAuthToken(const std::string& token) override { _client.SetAuthToken(token); }
    void SetPersistentClientId(const std::string& id) override { _client.SetPersistentClientId(id); }
    Task<Response> Get(std::string uri) override { return _client.Get(uri); }
    Task<Response> Get(std::string uri, Seconds timeout) override { return _client.Get(uri, timeout); }
    Task<Response> PostJson(std::string uri, std::string content) override
    {
        EXPECT_THAT(uri, testing::StartsWith("https://"));
        return _client.PostJson(uri.erase(4, 1), std::move(content));
    }

private:
    SystemHttpClient _client;
};

struct PlainServices : DefaultVessraServicesFactory
{
    struct Clients : IHttpClientFactory
    {
        std::unique_ptr<IHttpClient> CreateHttpClient() override { return std::make_unique<PlainHttpClient>(); }
    };
    std::shared_ptr<IHttpClientFactory> CreateHttpClientFactory() override { return std::make_shared<Clients>(); }
};

/// Puts back, when it goes, the settings and services that a case changed.
struct Restorer
{
    ~Restorer()
    {
        VessraServices::Dispose();
        Config::SetOverrides(Json::object());
        BuildSettings::Merge({{"vessra", {{"hosts", {{"config", configHost}}}}}});
    }

    Json configHost = BuildSettings::Get("vessra.hosts.config");
};

struct RemoteConfig : testing::Test
{
    RemoteConfig()
    {
        BuildSettings::Merge({{"vessra", {{"hosts", {{"config", fmt::format("127.0.0.1:{}", server.Port())}}}}}});
        server.Serve(PATH, {.Body = R"({"data": {"a": "1"}})"});
    }

    static void InstallServices() { VessraServices::Initialize(std::make_shared<PlainServices>()); }

    static std::string Outcome(Task<std::optional<Json>> load)
    {
        const auto config = Testing::Await(std::move(load), 0s);
        return config ? config->dump() : "none";
    }

    static bool Fetch(VessraConfigProvider& provider)
    {
        std::optional<bool> result;
        provider.Fetch([&](bool fetched) { result = fetched; });
        Testing::StepUntil([&] { return result.has_value(); }, 0s);
        return result.value();
    }

    Restorer restorer;
    Testing::TempStorage storage;
    Testing::LoopbackHttpServer server;
    VessraConfigLoadingService service{"bingo"};
};

}

TEST_F(RemoteConfig, ReadsEveryShapeOfReplyWithoutThrowing)
{
    const struct
    {
        Testing::LoopbackHttpServer::Reply Reply;
        std::string Config;
        std::string Logged;
    } cases[] = {
        {{.Body = R"({"data":{"a":"1"},"abTests":[{"stringID":7,"variantID":1},3,{"stringID":8},)"
                  R"({"stringID":"7","variantID":2}]})"},
         R"({"a":"1","test_7":"test_7_Variant2"})",
         "loader response: "},
        {{.Body = R"({"data":{},"abTests":{"x":{"stringID":7,"variantID":2}}})"}, "{}", "loader response: "},
        {{.Body = R"({"abTests":[]})"}, "none", "loader response: "},
        {{.Body = R"({"data":[1]})"}, "none", "loader failed: "},
        {{.Body = "[1]"}, "none", "loader failed: "},
        {{.Body = std::string(1000, '[')}, "none", "loader failed: "},
        {{.Body = R"({"data":{}})", .CutAfter = 4}, "none", "loader failed: "},
        {{.Status = 404, .Body = R"({"data":{}})"}, "none", "loader failed. 404"},
    };
    InstallServices();
    for (const auto& [reply, config, logged] : cases)
    {
        SCOPED_TRACE(reply.Body.substr(0, 40));
        const Testing::LogCapture log;
        server.Serve(PATH, reply);
        service.Reset();
        EXPECT_EQ(Outcome(service.Load()), config);
        EXPECT_TRUE(log.Contains(logged));
    }
}

TEST_F(RemoteConfig, CallersShareOneRequestUntilAFailureOrAReset)
{
    InstallServices();
    server.Serve(PATH, {.Status = 500});
    auto first = service.Load();
    EXPECT_EQ(Outcome(service.Load()), "none");
    EXPECT_EQ(Outcome(std::move(first)), "none");
    EXPECT_EQ(server.Requests().size(), 1u);

    server.Serve(PATH, {.Body = R"({"data": {"a": 2}})"});
    first = service.Load();
    EXPECT_EQ(Outcome(service.Load()), R"({"a":2})");
    EXPECT_TRUE(service.Load().IsDone());
    EXPECT_EQ(server.Requests().size(), 2u);

    service.Reset();
    EXPECT_FALSE(service.Config());
    Outcome(service.Load());
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(RemoteConfig, ALoadThatWaitsForTheServicesCanBeCancelled)
{
    std::stop_source starter, joiner;
    auto started = service.Load({}, starter.get_token());
    auto joined = service.Load({}, joiner.get_token());
    joiner.request_stop();
    EXPECT_THROW(Outcome(std::move(joined)), OperationCanceledException);
    EXPECT_TRUE(service.Loading());
    starter.request_stop();
    EXPECT_EQ(Outcome(std::move(started)), "none");
    EXPECT_FALSE(service.Loading());

    auto abandoned = service.Load();
    service.Reset();
    auto current = service.Load();
    EXPECT_EQ(Outcome(std::move(abandoned)), "none");
    EXPECT_TRUE(service.Loading());

    InstallServices();
    EXPECT_EQ(Outcome(std::move(current)), R"({"a":"1"})");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RemoteConfig, TheProviderSendsTheParametersItHasJustSaved)
{
    InstallServices();
    VessraConfigProvider provider("bingo");
    EXPECT_EQ(provider.GetConfigValue("a", 5), 5);
    EXPECT_TRUE(Fetch(provider));
    EXPECT_EQ(provider.GetConfigValue("a", 5), "1");
    EXPECT_EQ(provider.AdditionalParams()->dump(), "{}");

    provider.SaveAdditionalParams({{"campaign", "old"}});
    provider.SaveAdditionalParams({{"campaign", "spring"}, {"platform", "Toaster"}});
    provider.Reset();
    EXPECT_TRUE(Fetch(provider));
    EXPECT_EQ(server.Requests().at(1).Body,
              R"({"project":"bingo","deviceID":"n/a","identifier":"com.corvana.bingo","version":"1.0.0",)"
              R"("platform":"Toaster","packageVersion":"7.3.2","campaign":"spring"})");
}

TEST_F(RemoteConfig, ADamagedParametersFileIsReportedAndNothingIsSent)
{
    const Testing::LogCapture log;
    InstallServices();
    ASSERT_TRUE(WriteFileWhole(storage / "additionalParams1.0.0.json", "[]"));
    VessraConfigProvider provider("bingo");
    provider.Fetch([](bool) { ADD_FAILURE(); });
    EXPECT_TRUE(Testing::StepUntil([&] { return !log.Exceptions().empty(); }));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RemoteConfig, TheDevKeyChoosesTheClientKeyAndTheMode)
{
    InstallServices();
    const Testing::FakeConfig config;
    VessraConfig live(0), dev(0);
    VessraConfigExtention::InitializeVessraConfig(config, live);
    EXPECT_EQ(live.ClientKey(), "live");
    EXPECT_EQ(live.ProjectName(), "bingo_live");

    Config::SetOverrides({{"vessraDev", true}, {"vessraWssUrl", "wss://a.invalid/"}});
    VessraConfigExtention::InitializeVessraConfig(config, dev);
    EXPECT_EQ(dev.ClientKey(), "dev");
    EXPECT_EQ(dev.ProjectName(), "bingo_dev");
    EXPECT_EQ(dev.GetWebSocketUrl(), "wss://a.invalid/");
}
