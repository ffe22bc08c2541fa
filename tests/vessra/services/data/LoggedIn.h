#pragma once

#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/PatientBackend.h"
#include "vessra/api/attributes/UserAttributes.h"
#include "vessra/api/context/VessraApiContextFactory.h"
#include "vessra/services/logs/LogRecorder.h"

#include <gmock/gmock.h>

namespace Testing
{

/// A new installation of the game's backend context, logged in to a local backend over one wire.
class LoggedIn : public testing::Test
{
protected:
    static constexpr int USER = 1;

    /// The log is recorded in this case's data folder; an earlier case's context has ended its recording.
    explicit LoggedIn(Backend::Wire wire = Backend::Wire::WebSocket) : _wire(wire)
    {
        Corvana::Vessra::LogRecorder::Restart();
    }

    ~LoggedIn() override
    {
        context.reset();
        Engine::Time::SetScale(_timeScale);
    }

    void SetUp() override { Start(); }

    /// Calling it again is a restart.
    void Start()
    {
        context.reset();
        context = Corvana::Vessra::Api::VessraApiContextFactory().CreateContext(0);
        context->Config().Initialize(backend.Project(), backend.ConfigFor(_wire));
        context->Communicator().MessageReceived.Add(_scope,
                                                    [this](const auto& type, const auto&, const auto& data, int) {
                                                        if (type == "user.login")
                                                            tokens.push_back(data->SafeGetString("token"));
                                                    });

        bool loggedIn = false;
        const Engine::Scope waiting;
        context->Auth().LoginSucceeded.Add(waiting, [&] { loggedIn = true; });
        context->Communicator().Start();
        ASSERT_TRUE(AwaitBackend([&] { return loggedIn; }));
    }

    Corvana::Vessra::Api::UserAttributes& Attributes() const { return context->Api().UserAttr().UserAttributes(); }

    /// Afterwards the backend has also dealt with every earlier request.
    void GetAll() const
    {
        bool answered = false;
        context->Api().UserAttr().GetAll([&](const auto&...) { answered = true; });
        ASSERT_TRUE(AwaitBackend([&] { return answered; }));
    }

    const ServicesUninstalled services;
    TempStorage storage;
    PatientBackend backend;
    LogCapture log;
    std::vector<std::string> tokens;
    std::shared_ptr<Corvana::Vessra::Api::VessraApiContext> context;

private:
    float _timeScale = Engine::Time::Scale();
    Backend::Wire _wire;
    Engine::Scope _scope;
};

}
