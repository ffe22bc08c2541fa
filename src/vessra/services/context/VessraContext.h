#pragma once

#include "framework/container/Service.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/services/auth/AuthSubsystem.h"
#include "vessra/services/communicator/VessraCommunicator.h"
#include "vessra/services/logs/LogReporter.h"

#include <memory>
#include <string>

namespace Corvana::Vessra
{

/// Everything that one connection to the backend needs. Its owner initialises `Config` and starts `Communicator`.
/// Main thread only.
class VessraContext : public Framework::IDisposable
{
public:
    /// What every context is made of, in the order of making.
    struct Core
    {
        int Id = 0;
        std::shared_ptr<VessraConfig> Config;
        std::unique_ptr<VessraCommunicator> Communicator;
        std::unique_ptr<AuthSubsystem> Auth;
        std::unique_ptr<Vessra::LogReporter> LogReporter;
    };

    explicit VessraContext(Core core);
    ~VessraContext() override;

    int Id() const { return _core.Id; }
    VessraConfig& Config() const { return *_core.Config; }
    VessraCommunicator& Communicator() const { return *_core.Communicator; }
    AuthSubsystem& Auth() const { return *_core.Auth; }
    Vessra::LogReporter& LogReporter() const { return *_core.LogReporter; }

    RequestPtr CreateRequest(std::string messageType, VessraObjectPtr data = nullptr);

    /// Ends the connection for good. A second call does nothing.
    void Dispose() override;
    bool IsDisposed() const { return _disposed; }

private:
    Core _core;
    bool _disposed = false;
};

}
