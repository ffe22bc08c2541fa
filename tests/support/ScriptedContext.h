#pragma once

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scope.h"
#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "vessra/api/context/VessraApiContextFactory.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/services/auth/CredentialStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing
{

/// A connection whose other end is the test.
class ScriptedTransport final : public Corvana::Vessra::Transport
{
public:
    ScriptedTransport(std::shared_ptr<Corvana::Vessra::VessraConfig> config,
                      Corvana::Vessra::VessraAnalyticsTracker& analytics)
        : Transport("ScriptedTransport", std::move(config), analytics)
    {
    }

    bool Started() const override { return _started; }
    bool Connected() const override { return _open; }
    void Connect() override { _started = true; }
    void Disconnect() override { _started = _open = false; }
    void SendMessage(Corvana::Vessra::VessraObjectPtr message) override { SendBatch({std::move(message)}); }

    void SendBatch(std::vector<Corvana::Vessra::VessraObjectPtr> messages) override
    {
        ++sends;
        for (const auto& message : messages)
            sent.push_back(Engine::Json::parse(message->ToLibraryJSONString()));
    }

    void Open()
    {
        _open = true;
        RaiseOpened();
    }

    using Transport::RaiseClosed;
    using Transport::RaiseReceived;

    std::vector<Engine::Json> sent;
    int sends = 0;

private:
    bool _started = false;
    bool _open = false;
};

/// The game's backend context on a fresh installation, with the test as its backend; link `vessra_api`.
class ScriptedContext : public testing::Test
{
protected:
    using Json = Engine::Json;

    ScriptedContext()
    {
        Corvana::Vessra::Api::VessraApiContextFactory factory([this](auto, auto config, auto& analytics) {
            ++connectionAttempts;
            return wire = std::make_shared<ScriptedTransport>(std::move(config), analytics);
        });
        context = factory.CreateContext(0);
        context->Config().Initialize({"bingo", "cl13nt-k3y"}, {{"vessraWssUrl", "wss://backend.invalid"}});
        context->Config().ServerUdpUrls().clear();
        context->Config().ServerHttpUrls().clear();
        // Every connection starts loading the tables, which must not reach for the network.
        Corvana::Vessra::TablesConfig::SetVersioning(Corvana::Vessra::TablesConfig::VersionsResolution::ForceBuiltIn);
    }

    // A job of this case that is still reading the platform's stand-ins would meet the next case's.
    ~ScriptedContext() override
    {
        Engine::FrameLoop::ShutDown();
        context.reset();
        Corvana::Vessra::TablesConfig::SetVersioning(Corvana::Vessra::TablesConfig::VersionsResolution::Default);
        Engine::Application::Reset();
    }

    void TearDown() override { EXPECT_THAT(log.Exceptions(), testing::IsEmpty()); }

    Corvana::Vessra::VessraCommunicator& Communicator() const { return context->Communicator(); }
    Corvana::Vessra::AuthSubsystem& Auth() const { return context->Auth(); }
    static void Advance(double seconds) { Engine::FrameLoop::Advance(Engine::Seconds(seconds)); }

    void Connect()
    {
        Communicator().Start();
        wire->Open();
    }

    /// Connects with stored credentials, and leaves the login unanswered.
    void BeginLogin()
    {
        credentials.Store("l0g1n", "p4ssw0rd");
        Connect();
    }

    /// Logs in without bindings, so that nothing is sent but what the test sends.
    void LogIn()
    {
        Auth().SetUseDefaultBindings(false);
        BeginLogin();
        Answer("user.login", "ok", {{"id", 7}, {"name", "Robin"}});
        wire->sent.clear();
    }

    void Drop() { std::shared_ptr(wire)->RaiseClosed(); }

    /// The envelopes of one type that were sent on the latest connection.
    std::vector<Json> Sent(const std::string& type) const
    {
        std::vector<Json> found;
        std::ranges::copy_if(wire->sent, std::back_inserter(found),
                             [&](const Json& sent) { return sent["t"] == type; });
        return found;
    }

    /// The data of the latest request of this type, without what the client adds to every request.
    Json SentData(const std::string& type) const
    {
        Json data = Latest(type).value("data", Json::object());
        data.erase("debugID");
        return data;
    }

    /// Replies to the latest request of this type. Null data is left out.
    void Answer(const std::string& type, const std::string& errorCode = "ok", const Json& data = nullptr)
    {
        Push(type, errorCode, data, Latest(type)["id"]);
    }

    void Push(const std::string& type, const std::string& errorCode = "ok", const Json& data = nullptr, int id = 0)
    {
        const Json envelope = {{"t", type}, {"id", id}, {"errorCode", errorCode}, {"data", data}};
        std::shared_ptr(wire)->RaiseReceived(Corvana::Vessra::VessraObject::FromLibraryJSONString(envelope.dump()));
    }

    const InstalledDevice device{{.UniqueIdentifier = "device"}};
    const ServicesUninstalled services;
    TempStorage storage;
    LogCapture log;
    Corvana::Vessra::CredentialStore credentials{0};
    std::shared_ptr<ScriptedTransport> wire;
    int connectionAttempts = 0;
    std::shared_ptr<Corvana::Vessra::Api::VessraApiContext> context;
    Engine::Scope scope;

private:
    Json Latest(const std::string& type) const
    {
        const auto sent = Sent(type);
        if (sent.empty())
            throw std::logic_error("No " + type + " was sent");
        return sent.back();
    }
};

}
