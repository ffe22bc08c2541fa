#pragma once

#include "vessra/services/context/VessraContext.h"

#include <memory>

namespace Corvana::Vessra::Api
{

/// Builds what all contexts have in common, and leaves the API and the tables to a game's own factory.
class AbstractVessraApiContextFactory
{
public:
    /// Tests replace the transports.
    explicit AbstractVessraApiContextFactory(VessraClient::TransportFactory createTransport = CreateTransport);
    virtual ~AbstractVessraApiContextFactory() = default;

    /// Sets up `VessraServices` if nobody has. The context is disposed when the application quits, at the latest.
    std::shared_ptr<VessraContext> CreateContext(int id);

protected:
    virtual std::shared_ptr<VessraContext> InternalCreateContext(VessraContext::Core core) = 0;

private:
    VessraClient::TransportFactory _createTransport;
};

}
