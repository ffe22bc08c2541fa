#pragma once

#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/PatientBackend.h"
#include "vessra/api/context/BaseVessraApiContext.h"
#include "vessra/api/context/VessraApiService.h"
#include "vessra/services/context/AbstractVessraApiContextFactory.h"
#include "vessra/services/tables/VessraApiTables.h"

#include <gmock/gmock.h>

namespace Testing
{

namespace Api = Corvana::Vessra::Api;

/// A real context that has one table, with rows of type `Row`, and a local backend to talk to.
template <typename Row>
class MirrorTest : public testing::Test, private Api::AbstractVessraApiContextFactory
{
protected:
    using Json = Engine::Json;

    void SetUp() override { context = std::static_pointer_cast<Api::BaseVessraApiContext>(CreateContext(0)); }

    void LoadTable(std::string_view file)
    {
        table->ReadRows(Json::parse(file));
        table->MarkLoaded(Api::VessraTableBase::LoadingLocation::BuiltIn);
    }

    void LogIn()
    {
        context->Config().Initialize(backend.Project(), backend.ConfigFor(Backend::Wire::WebSocket));
        context->Communicator().MessageReceived.Add(
            scope, [this](const std::string& type, const auto&, const auto&, int) { ++_received[type]; });
        context->Communicator().Start();
        Receive("auth.registerAndLogin");
    }

    void Script(const std::string& type, std::string_view data, const std::string& errorCode = "ok")
    {
        backend.ClearScript();
        backend.Answer(type, {errorCode, Json::parse(data)});
    }

    void Push(const std::string& type, std::string_view data)
    {
        backend.Push(type, Json::parse(data));
        Receive(type);
    }

    /// Waits, with the clocks standing still, for the next message of this type.
    void Receive(const std::string& type)
    {
        ASSERT_TRUE(AwaitBackend([&] { return _received[type] > 0; })) << type;
        --_received[type];
    }

    /// The data of the requests of this type that reached the backend, once all that was sent has arrived.
    std::vector<Json> Sent(const std::string& type)
    {
        context->CreateRequest("test.marker")->Request();
        Receive("test.marker");
        std::vector<Json> sent;
        for (Backend::Request& request : backend.Requests(type))
        {
            request.data.erase("debugID");
            sent.push_back(request.data);
        }
        return sent;
    }

    const InstalledDevice device{{.UniqueIdentifier = "device"}};
    const ServicesUninstalled services;
    TempStorage storage;
    LogCapture log;
    PatientBackend backend;
    std::shared_ptr<Api::VessraTable<Row>> table = std::make_shared<Api::VessraTable<Row>>();
    std::shared_ptr<Api::BaseVessraApiContext> context;
    Engine::Scope scope;

private:
    std::shared_ptr<Corvana::Vessra::VessraContext> InternalCreateContext(
        Corvana::Vessra::VessraContext::Core core) override
    {
        const auto api = std::make_shared<Api::VessraApiService>(*core.Communicator, *core.Auth);
        const auto tables = std::make_shared<Api::VessraApiTables>();
        tables->RegisterTable(table, "Mirrored");
        return std::make_shared<Api::BaseVessraApiContext>(std::move(core), api, tables,
                                                           Api::TimeZoneInfo{"server time", std::chrono::hours(3)});
    }

    std::map<std::string, int> _received;
};

}
