#include "vessra/core/transport/Transport.h"

#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/services/VessraServices.h"

#include <utility>

namespace Corvana::Vessra
{

namespace
{

constexpr std::size_t INITIAL_BUFFER_SIZE = 10240;

}

Transport::Transport(std::string_view className, std::shared_ptr<VessraConfig> config,
                     VessraAnalyticsTracker& analytics)
    : _config(std::move(config)), _analytics(analytics),
      _logger(VessraServices::LogService().GetLogger(std::string(className))), _messageSerializer(INITIAL_BUFFER_SIZE),
      _handlers(std::make_shared<Handlers>())
{
}

void Transport::SetHandlers(Handlers handlers)
{
    auto replacement = std::make_shared<const Handlers>(std::move(handlers));
    const std::scoped_lock lock(_stateMutex);
    _handlers.swap(replacement);
}

TransportInfo Transport::Info() const
{
    const std::scoped_lock lock(_stateMutex);
    return _info;
}

void Transport::Dispose()
{
    if (_disposed.exchange(true))
        return;
    Disconnect();
    SetHandlers({});
}

void Transport::SetInfo(TransportInfo info)
{
    const std::scoped_lock lock(_stateMutex);
    _info = std::move(info);
}

void Transport::RaiseOpened()
{
    if (const auto handlers = CurrentHandlers(); handlers->ConnectionOpenedHandler)
        handlers->ConnectionOpenedHandler(*this);
}

void Transport::RaiseClosed()
{
    if (const auto handlers = CurrentHandlers(); handlers->ConnectionClosedHandler)
        handlers->ConnectionClosedHandler(*this);
}

void Transport::RaiseReceived(VessraObjectPtr message)
{
    if (const auto handlers = CurrentHandlers(); handlers->MessageReceivedHandler)
        handlers->MessageReceivedHandler(std::move(message));
}

bool Transport::ShouldCompress(std::size_t length) const
{
    return _config->CompressionEnabled() && std::cmp_greater_equal(length, _config->MinMessageBytesToCompress());
}

std::shared_ptr<const Transport::Handlers> Transport::CurrentHandlers() const
{
    const std::scoped_lock lock(_stateMutex);
    return _handlers;
}

}
