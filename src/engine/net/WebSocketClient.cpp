/*
 * Runs a WebSocket connection as a chain of asynchronous steps: Prepare, Connect, Secure, Upgrade,
 * then a Read that keeps starting itself again. The client only posts jobs to its Connection,
 * whose state after the preparation belongs to the network thread and so needs no lock. Each step
 * goes on through a Continuation, which asks Survives whether the connection still stands.
 * Whatever ends it leads to Abort, and everything told to the user passes through the `_reports`
 * strand, in order.
 */
#include "engine/net/WebSocketClient.h"

#include "engine/core/ThreadPool.h"
#include "engine/net/HostName.h"
#include "engine/net/NetworkThread.h"
#include "engine/net/Strand.h"
#include "engine/net/Timeouts.h"
#include "engine/net/WebSocketAddress.h"
#include "engine/storage/BuildSettings.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <deque>
#include <map>

namespace Engine
{

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

namespace
{

constexpr std::chrono::seconds KEEP_ALIVE_SILENCE{60};
constexpr std::chrono::seconds CLOSE_TIMEOUT{5};

}

/// Apart from the preparation, which has a worker to itself, all of this runs on the network thread.
class WebSocketClient::Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(WebSocketAddress address, Callbacks callbacks, const WebSocketOptions& options)
        : _address(std::move(address)), _callbacks(std::move(callbacks)), _options(options)
    {
    }

    /// Does what may block: reading certificates and resolving the name.
    void Prepare()
    {
        error_code error;
        tcp::resolver::results_type addresses;
        if (IsReservedInvalid(_address.host))
            error = asio::error::host_not_found;
        else
            addresses = tcp::resolver(NetworkThread::Context())
                            .resolve(_address.host, _address.port, tcp::resolver::numeric_service, error);

        // The system's certificates are slow to read, so an offline game that keeps trying never gets this far.
        if (!error)
        {
            _tls.set_default_verify_paths(error);
            if (const std::string file = BuildSettings::GetString("http.extraCaFile"); !file.empty())
                _tls.load_verify_file(file, error);
        }
        // The worker hands its results over instead of connecting itself. If Close came in the
        // meantime, Survives says no and nothing is connected.
        Post([this, error, addresses] {
            if (Survives(error, Ending::ConnectFailed))
                Connect(addresses);
        });
    }

    void Post(std::function<void()> job)
    {
        // `self` keeps the connection alive until the job has run, so jobs may capture a bare
        // pointer to it.
        asio::post(NetworkThread::Context(), [self = shared_from_this(), job = std::move(job)] { job(); });
    }

    void Send(Bytes message)
    {
        if (!isOpen)
            return;
        _outbox.push_back(std::move(message));
        // Beast allows one write at a time. With more than one message queued, a write is already
        // under way, and its completion goes on to this one.
        if (_outbox.size() == 1)
            WriteNext();
    }

    void Ping(std::function<void(bool)> answered)
    {
        // Registered before the check, so that a ping on a closed connection is answered by the
        // same path as the others.
        _awaitingPong.emplace(++_pingCount, std::move(answered));
        if (!isOpen)
            return AnswerPings(_pingCount, false);

        // The timer holds only a weak pointer, so it does not prolong the connection's life. If
        // the ping has been answered by then, it finds nothing to do.
        NetworkClock::After(Timeouts::Of(PONG_TIMEOUT), [weak = weak_from_this(), ping = _pingCount] {
            if (const auto self = weak.lock())
                self->AnswerPings(ping, false);
        });
        // Only one ping may be in the course of being written. A second one asked for meanwhile
        // sends no frame of its own and is answered by the same pong.
        if (!std::exchange(_writingPing, true))
            _stream->async_ping({}, Then(Ending::SendFailed, [this] { _writingPing = false; }));
    }

    /// Says goodbye after what is still queued, and reports nothing more.
    void Close()
    {
        // Clearing the callbacks first is what silences the messages, errors and closing that may
        // still follow.
        _callbacks = {};
        if (!isOpen.exchange(false))
            return Abort();

        // Sends are refused from here on, so the queue can only shrink. The timer bounds both the
        // rest of the queue and the wait for the server's goodbye.
        _closing = true;
        NetworkClock::After(CLOSE_TIMEOUT, [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->Abort();
        });
        // With messages left, the write under way reaches the closing by itself. Starting another
        // here would overlap it.
        if (_outbox.empty())
            WriteNext();
    }

    std::atomic<bool> isOpen = false;

private:
    /// A completion handler that goes on with `next`, or ends the connection if the operation failed.
    struct Continuation
    {
        // Keeps the connection alive while the operation is pending, which lets `next` capture a
        // bare `this`.
        std::shared_ptr<Connection> connection;
        Ending failure;
        std::function<void()> next;

        // The further arguments, such as a byte count or an endpoint, are dropped, so one type
        // fits every operation.
        void operator()(error_code error, auto&&...) const
        {
            if (connection->Survives(error, failure))
                next();
        }
    };

    Continuation Then(Ending failure, std::function<void()> next)
    {
        return {shared_from_this(), failure, std::move(next)};
    }

    void Connect(const tcp::resolver::results_type& addresses)
    {
        // Must come before the stream is made, since OpenSSL copies the context's settings into
        // each new session.
        SSL_CTX_set_min_proto_version(_tls.native_handle(), TLS1_2_VERSION);
        _stream.emplace(NetworkThread::Context(), _tls);
        asio::async_connect(Socket(), addresses, Then(Ending::ConnectFailed, [this] { Secure(); }));
    }

    void Secure()
    {
        error_code ignored, isName;
        Socket().set_option(tcp::no_delay(true), ignored);

        auto& tls = _stream->next_layer();
        // Failing to parse means that the host is a name. Only names may go into the TLS server
        // name extension, so "::1" is left out of it.
        asio::ip::make_address(_address.host, isName);
        if (isName)
            SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str());
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
        tls.async_handshake(asio::ssl::stream_base::client, Then(Ending::ConnectFailed, [this] { Upgrade(); }));
    }

    void Upgrade()
    {
        _stream->binary(true);
        _stream->read_message_max(MAX_MESSAGE_BYTES);
        // Beast sends its ping after half of the silence, 30 seconds, and gives up after the whole
        // 60. The handshake has no limit.
        if (_options.keepAlive)
            _stream->set_option(
                websocket::stream_base::timeout{websocket::stream_base::none(), KEEP_ALIVE_SILENCE, true});
        // Pings carry no payload that would tell them apart, so a pong answers all that were asked
        // for so far. Beast calls this from within reads, so pongs are noticed only while Read
        // goes on.
        _stream->control_callback([this](websocket::frame_type type, boost::beast::string_view) {
            if (type == websocket::frame_type::pong)
                AnswerPings(_pingCount, true);
        });
        _stream->async_handshake(_address.authority, _address.target, Then(Ending::ConnectFailed, [this] {
                                     // Set before the report, so that a Send made in response to
                                     // `opened` is not dropped for coming too early.
                                     isOpen = true;
                                     _inbox.reserve(_options.messageBufferSize);
                                     Report(_callbacks.opened);
                                     Read();
                                 }));
    }

    void Read()
    {
        // Each read appends to the inbox, so a message of 100000 bytes takes at least two reads at
        // a limit of 65536.
        _stream->async_read_some(_inbox, _options.receiveBufferSize, Then(Ending::ReceiveFailed, [this] {
                                     if (_stream->is_message_done())
                                         ReportMessage();
                                     Read();
                                 }));
    }

    void ReportMessage()
    {
        // A flat buffer is contiguous, so one pointer range covers the message. It is copied
        // because the next read reuses the inbox.
        const auto* start = static_cast<const std::uint8_t*>(_inbox.data().data());
        Report(_callbacks.received, Bytes(start, start + _inbox.size()));
        _inbox.clear();
    }

    void WriteNext()
    {
        // The message stays in the queue until it is written, since the asio buffer only refers to
        // its bytes.
        if (!_outbox.empty())
            _stream->async_write(asio::buffer(_outbox.front()), Then(Ending::SendFailed, [this] {
                                     _outbox.pop_front();
                                     WriteNext();
                                 }));
        else if (_closing)
            _stream->async_close(websocket::close_code::normal, Then(Ending::SendFailed, [this] { Abort(); }));
    }

    void AnswerPings(std::uint64_t upTo, bool pong)
    {
        // Numbers rise, so the oldest come first: with 1, 2 and 3 waiting, `upTo` 2 answers 1 and
        // 2. Taking each out of the map ensures a single answer, whether the pong, the timer or
        // Abort comes first.
        while (!_awaitingPong.empty() && _awaitingPong.begin()->first <= upTo)
            Report(_awaitingPong.extract(_awaitingPong.begin()).mapped(), pong);
    }

    // Reports the first failure only. Closing the socket makes the other pending operations fail
    // too, but `_ended` is set by then, and their chains stop quietly.
    bool Survives(error_code error, Ending failure)
    {
        if (error && !_ended)
        {
            isOpen = false;
            if (error == websocket::error::closed)
                Report(_callbacks.closed, Ending::ServerClosed, std::string(_stream->reason().reason.c_str()));
            else
                Report(_callbacks.closed, failure, error.message());
            // Must follow the report, since it clears the callbacks.
            Abort();
        }
        return !_ended;
    }

    void Abort()
    {
        _ended = true;
        _callbacks = {};
        AnswerPings(_pingCount, false);
        // Pending operations now complete with an error and let go of their shared pointers.
        // Before Connect there is no stream to close.
        if (error_code ignored; _stream)
            Socket().close(ignored);
    }

    template <typename Callback, typename... Args>
    void Report(const Callback& callback, Args... arguments)
    {
        // The job has its own copy of the callback, so it does not depend on `_callbacks`, which
        // Abort clears.
        if (callback)
            _reports.Post(
                [callback, ... arguments = std::move(arguments)]() mutable { callback(std::move(arguments)...); });
    }

    tcp::socket& Socket() { return _stream->next_layer().next_layer(); }

    const WebSocketAddress _address;
    Callbacks _callbacks;
    const WebSocketOptions _options;
    Strand _reports;

    asio::ssl::context _tls{asio::ssl::context::tls_client};
    // Empty until Connect, as the TLS context must be set up first. `false` leaves out message
    // compression.
    std::optional<websocket::stream<asio::ssl::stream<tcp::socket>, false>> _stream;
    boost::beast::flat_buffer _inbox;
    /// The first is being written.
    std::deque<Bytes> _outbox;
    std::map<std::uint64_t, std::function<void(bool)>> _awaitingPong;
    std::uint64_t _pingCount = 0;
    bool _writingPing = false;
    bool _closing = false;
    bool _ended = false;
};

WebSocketClient::WebSocketClient(const std::string& url, Callbacks callbacks, const WebSocketOptions& options)
    : _connection(std::make_shared<Connection>(WebSocketAddress::Parse(url), std::move(callbacks), options))
{
    // The worker shares ownership, so the client may be destroyed during the preparation. A
    // malformed URL throws before this is posted.
    ThreadPool::Post([connection = _connection] { connection->Prepare(); });
}

WebSocketClient::~WebSocketClient()
{
    _connection->Post([connection = _connection.get()] { connection->Close(); });
}

bool WebSocketClient::IsOpen() const
{
    return _connection->isOpen;
}

void WebSocketClient::Send(Bytes message)
{
    _connection->Post([connection = _connection.get(), message = std::move(message)]() mutable {
        connection->Send(std::move(message));
    });
}

void WebSocketClient::Ping(std::function<void(bool)> answered)
{
    _connection->Post([connection = _connection.get(), answered = std::move(answered)] { connection->Ping(answered); });
}

}
