#pragma once

#include "framework/util/logging/ILogger.h"
#include "vessra/core/message/MessagePackSerializer.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/core/transport/TransportInfo.h"
#include "vessra/core/transport/VessraMessageCompressor.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvana::Vessra
{

class VessraAnalyticsTracker;
class VessraConfig;

/// One attempt to carry envelopes to the backend and back. Its owner makes it with `make_shared`, sets the handlers,
/// connects it once and disposes it, all on the main thread; a retry takes a new object.
///
/// The handlers may be called on any thread, never under a lock, and may dispose the transport. Work in flight keeps
/// the transport alive by a `shared_ptr`, so `Dispose` never waits for it.
class Transport : public std::enable_shared_from_this<Transport>
{
public:
    struct Handlers
    {
        std::function<void(Transport&)> ConnectionOpenedHandler;

        /// The connection ended or could not be made. May also be called from inside `Disconnect`.
        std::function<void(Transport&)> ConnectionClosedHandler;

        /// Once for each envelope, in the order of arrival; null for a message that is not a record.
        std::function<void(VessraObjectPtr)> MessageReceivedHandler;
    };

    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    virtual ~Transport() = default;

    void SetHandlers(Handlers handlers);

    /// An attempt is under way or has succeeded.
    virtual bool Started() const { return false; }

    /// Messages may be handed over now.
    virtual bool Connected() const { return false; }

    /// The connection has opened.
    virtual bool ConnectionEstablished() const { return false; }

    /// The backend has shown that it answers on this connection.
    virtual bool ConnectionVerified() const { return false; }

    TransportInfo Info() const;

    /// Returns at once; the outcome reaches the handlers.
    virtual void Connect() = 0;

    /// Allowed in any state, any number of times.
    virtual void Disconnect() = 0;

    virtual void SendMessage(VessraObjectPtr message) = 0;
    virtual void SendBatch(std::vector<VessraObjectPtr> messages) = 0;

    /// Tells a transport that cares that the backend has accepted the login.
    virtual void SetLoggedIn(bool) {}

    /// Disconnects and drops the handlers. A second call does nothing.
    virtual void Dispose();

protected:
    /// `className` is the category of the transport's log lines.
    Transport(std::string_view className, std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics);

    void SetInfo(TransportInfo info);
    void RaiseOpened();
    void RaiseClosed();
    void RaiseReceived(VessraObjectPtr message);

    bool ShouldCompress(std::size_t length) const;

    const std::shared_ptr<VessraConfig> _config;
    VessraAnalyticsTracker& _analytics;
    const std::shared_ptr<Framework::ILogger> _logger;
    std::atomic<bool> _disposed = false;

    /// Each reuses one buffer, so a transport encodes one message at a time, and decodes one at a time.
    MessagePackSerializer _messageSerializer;
    VessraMessageCompressor _messageCompressor;

private:
    std::shared_ptr<const Handlers> CurrentHandlers() const;

    mutable std::mutex _stateMutex;
    std::shared_ptr<const Handlers> _handlers;
    TransportInfo _info;
};

}
