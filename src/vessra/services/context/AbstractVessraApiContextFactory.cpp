/*
 * Assembles the parts that contexts share, passes them to the derived factory for completion and
 * registers the result for disposal at quit. The services are set up first, then the
 * configuration, because the communicator and the login both hold it.
 */
#include "vessra/services/context/AbstractVessraApiContextFactory.h"

#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/auth/DefaultAuthSubsystem.h"
#include "vessra/services/context/ApplicationTerminator.h"

#include <utility>

namespace Corvana::Vessra::Api
{

AbstractVessraApiContextFactory::AbstractVessraApiContextFactory(VessraClient::TransportFactory createTransport)
    : _createTransport(std::move(createTransport))
{
}

std::shared_ptr<VessraContext> AbstractVessraApiContextFactory::CreateContext(int id)
{
    if (!VessraServices::IsInitialized())
        VessraServices::Initialize(std::make_shared<DefaultVessraServicesFactory>());

    VessraContext::Core core;
    core.Id = id;
    core.Config = std::make_shared<VessraConfig>(id);
    core.Communicator = std::make_unique<VessraCommunicator>(core.Config, _createTransport);
    // As the communicator's first subscriber, it starts the login before anybody else hears of a connection.
    core.Auth = std::make_unique<DefaultAuthSubsystem>(*core.Communicator, core.Config);
    core.LogReporter = std::make_unique<LogReporter>();

    auto context = InternalCreateContext(std::move(core));
    // The target is held weakly, so registering does not prolong the context's life; one that is
    // already gone at quit is skipped.
    ApplicationTerminator::AddTarget(context);
    return context;
}

}
