/*
 * Runs a UDP socket, a TLS acceptor and a ticker on one io_context, whose single thread does all
 * the work, so the state here needs no locks. Each accepted socket becomes a Connection, which
 * loops over HTTP requests until an upgrade moves it to a loop over WebSocket messages. What
 * arrives goes to the listener that Open sets and Close takes away. Other threads get their work
 * onto this thread through Network::Run.
 */
#include "backend/Network.h"

#include "engine/core/Errors.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <future>
#include <thread>

namespace Backend
{

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using asio::ip::udp;
using boost::system::error_code;

namespace
{

constexpr std::chrono::milliseconds TICK{10};
// Holds for an HTTP body and for a WebSocket message alike. A larger one fails the read, which
// cuts the connection.
constexpr std::size_t MAX_BODY_BYTES = 16 * 1024 * 1024;
constexpr int UDP_BUFFER_BYTES = 4 * 1024 * 1024;

/// A TLS connection that answers HTTP requests until one of them turns it into a WebSocket.
class Connection : public IWebSocket, public std::enable_shared_from_this<Connection>
{
public:
    Connection(tcp::socket socket, asio::ssl::context& tls, INetworkListener& listener)
        : _stream(std::move(socket), tls), _listener(listener)
    {
    }

    // Not part of the constructor, because Then needs shared_from_this, which works only once a
    // shared_ptr owns the object.
    void Start()
    {
        error_code ignored;
        Socket().set_option(tcp::no_delay(true), ignored);
        _stream.next_layer().async_handshake(asio::ssl::stream_base::server, Then([this] { ReadRequest(); }));
    }

    void Send(Engine::Bytes message) override
    {
        if (!IsOpen())
            return;
        // Beast allows one write at a time, so only a message that finds the queue empty starts
        // writing. If B is sent while A is being written, the size is 2 and B waits until
        // WriteNext reaches it.
        _outbox.push_back(std::move(message));
        if (_outbox.size() == 1)
            WriteNext();
    }

    // Messages already queued still go out: WriteNext says goodbye once the queue is empty. Later
    // calls to Send or Close do nothing.
    void Close() override
    {
        if (IsOpen() && !std::exchange(_closing, true) && _outbox.empty())
            WriteNext();
    }

    bool IsOpen() const override { return !_closing && !_cut; }

    // Closing the socket makes the pending operations fail. Their continuations call this again,
    // which does no harm, and then let go of the connection.
    void Cut()
    {
        _cut = true;
        error_code ignored;
        Socket().close(ignored);
    }

private:
    /// A completion handler that goes on with `next`, or cuts the connection if the operation failed.
    struct Continuation
    {
        // Keeps the connection alive while an operation is pending, since Sockets holds only weak
        // pointers.
        std::shared_ptr<Connection> connection;
        std::function<void()> next;

        void operator()(error_code error, auto&&...) const
        {
            // An operation may have succeeded just before the cut with its handler still waiting
            // to run, so the error alone is not enough to go by.
            if (error || connection->_cut)
                connection->Cut();
            else
                next();
        }
    };

    Continuation Then(std::function<void()> next) { return {shared_from_this(), std::move(next)}; }
    tcp::socket& Socket() { return _stream.next_layer().next_layer(); }

    void ReadRequest()
    {
        // A parser is good for one message, so each request gets a new one. The inbox is kept, as
        // it may already hold the start of the next request.
        _parser.emplace().body_limit(MAX_BODY_BYTES);
        http::async_read(_stream.next_layer(), _inbox, *_parser, Then([this] { Answer(_parser->get()); }));
    }

    void Answer(http::request<http::string_body>& request)
    {
        if (websocket::is_upgrade(request))
            return _listener.AcceptsWebSockets() ? _stream.async_accept(request, Then([this] { Upgraded(); })) : Cut();

        constexpr std::string_view BEARER = "Bearer ";
        const std::string target = request.target(), authorization = request[http::field::authorization];
        // The path of "/a/b?x=1" is "/a/b". Without a "?" the search gives npos, and substr takes
        // the whole target.
        WebReply reply = _listener.OnWebRequest({
            .isPost = request.method() == http::verb::post,
            .path = target.substr(0, target.find('?')),
            .bearerToken = authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "",
            .deviceId = request["DeviceID"],
            .body = std::move(request.body()),
        });
        if (reply.status == WebReply::CUT)
            return Cut();
        // Reading on without an answer keeps the connection open and still notices when the client
        // leaves.
        if (reply.status == WebReply::HANG)
            return ReadRequest();

        // A member, because the write refers to it until it completes. The next request is read
        // only after that, so no reply overwrites one that is still being sent.
        _response = {};
        _response.result(static_cast<unsigned>(reply.status));
        _response.set(http::field::content_type, reply.contentType);
        _response.body() = std::move(reply.body);
        _response.prepare_payload();
        http::async_write(_stream.next_layer(), _response, Then([this] { ReadRequest(); }));
    }

    void Upgraded()
    {
        _stream.binary(true);
        _stream.auto_fragment(false);
        _stream.read_message_max(MAX_BODY_BYTES);
        _receive = _listener.OnWebSocket(shared_from_this());
        // Without a receiver no operation is pending, and the connection lives only as long as the
        // listener keeps its pointer.
        if (_receive)
            ReadMessage();
    }

    void ReadMessage()
    {
        _inbox.clear();
        // The receiver gets a view into the inbox, which the next read clears, so it must copy
        // whatever it wants to keep.
        _stream.async_read(_inbox, Then([this] {
                               _receive({static_cast<const std::uint8_t*>(_inbox.data().data()), _inbox.size()});
                               ReadMessage();
                           }));
    }

    // The message stays at the front of the queue until it is written, because the buffer only
    // points to its bytes.
    void WriteNext()
    {
        if (!_outbox.empty())
            _stream.async_write(asio::buffer(_outbox.front()), Then([this] {
                                    _outbox.pop_front();
                                    WriteNext();
                                }));
        else if (_closing)
            _stream.async_close(websocket::close_code::normal, Then([this] { Cut(); }));
    }

    // The false builds the stream without support for compressed messages.
    websocket::stream<asio::ssl::stream<tcp::socket>, false> _stream;
    INetworkListener& _listener;
    boost::beast::flat_buffer _inbox;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    std::function<void(Engine::ByteView)> _receive;
    /// The first is being written.
    std::deque<Engine::Bytes> _outbox;
    bool _closing = false;
    bool _cut = false;
};

}

class Network::Sockets
{
public:
    Sockets(Ports wanted, const std::filesystem::path& certificateFile)
        : _udp(context, {asio::ip::address_v4::loopback(), wanted.udp})
    {
        _tls.use_certificate_chain_file(certificateFile);
        _tls.use_private_key_file(certificateFile, asio::ssl::context::pem);
        _udp.set_option(udp::socket::receive_buffer_size(UDP_BUFFER_BYTES));
        Reserve(wanted.tls);
        // Read back from the sockets, since a wanted port of 0 is replaced by one that the system
        // picks.
        ports = {_udp.local_endpoint().port(), _acceptor.local_endpoint().port()};

        // This receive is always pending, also while the network is closed. Without it, run()
        // would have no work left then and would return.
        ReceiveDatagram();
        _thread = std::thread([this] {
            while (!context.stopped())
                Engine::RunGuarded([this] { context.run(); });
        });
    }

    ~Sockets()
    {
        // Has to come before the join, which would otherwise wait forever for run() to end.
        context.stop();
        _thread.join();
    }

    void Open(INetworkListener& listener)
    {
        _listener = &listener;
        _acceptor.listen();
        Accept();
        Tick();
    }

    void Close()
    {
        // Cleared first, so that handlers already waiting to run find no listener and return.
        _listener = nullptr;
        _ticker.cancel();
        for (const auto& known : std::exchange(_connections, {}))
            if (const auto connection = known.lock())
                connection->Cut();
        // Closing is what ends the listening. The new socket is bound to the port actually held,
        // not to the wanted one, which may have been 0.
        _acceptor.close();
        Reserve(ports.tls);
    }

    void SendDatagram(std::uint16_t clientPort, Engine::ByteView datagram)
    {
        // A failed send counts as a lost datagram, which UDP allows for anyway.
        error_code lost;
        _udp.send_to(asio::buffer(datagram.data(), datagram.size()), {asio::ip::address_v4::loopback(), clientPort}, 0,
                     lost);
    }

    // Declared before the sockets and the timer, which are built on it and must be destroyed
    // before it.
    asio::io_context context;
    Ports ports;

private:
    /// A port that is bound but not listened on refuses connections.
    void Reserve(std::uint16_t port)
    {
        _acceptor.open(tcp::v4());
        _acceptor.set_option(tcp::acceptor::reuse_address(true));
        _acceptor.bind({asio::ip::address_v4::loopback(), port});
    }

    void Accept()
    {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // Closing the acceptor aborts the pending accept, which ends this chain. Any other
            // error costs only the one connection, as the next accept is already under way.
            if (error == asio::error::operation_aborted || !_listener)
                return;
            Accept();
            if (error)
                return;
            const auto connection = std::make_shared<Connection>(std::move(socket), _tls, *_listener);
            // Done with every new connection, so that the list does not grow with those long gone.
            std::erase_if(_connections, [](const auto& known) { return known.expired(); });
            _connections.push_back(connection);
            connection->Start();
        });
    }

    void ReceiveDatagram()
    {
        _udp.async_receive_from(asio::buffer(_datagram), _sender, [this](error_code error, std::size_t size) {
            if (!error && _listener)
                Engine::RunGuarded([&] { _listener->OnDatagram(_sender.port(), std::span(_datagram).first(size)); });
            // Only now may the next datagram overwrite the buffer and the sender. The loop goes on
            // after errors and without a listener, when datagrams are read and thrown away.
            ReceiveDatagram();
        });
    }

    void Tick()
    {
        _ticker.expires_after(TICK);
        _ticker.async_wait([this](error_code cancelled) {
            if (cancelled || !_listener)
                return;
            // Set up again before the listener is called, so that an exception from it does not
            // stop the ticking.
            Tick();
            _listener->OnTick();
        });
    }

    asio::ssl::context _tls{asio::ssl::context::tls_server};
    tcp::acceptor _acceptor{context};
    udp::socket _udp;
    udp::endpoint _sender;
    std::array<std::uint8_t, 2048> _datagram{};
    asio::steady_timer _ticker{context};
    std::vector<std::weak_ptr<Connection>> _connections;
    INetworkListener* _listener = nullptr;
    std::thread _thread;
};

Network::Network(Ports ports, const std::filesystem::path& certificateFile)
    : _sockets(std::make_unique<Sockets>(ports, certificateFile))
{
}

Network::~Network() = default;

Ports Network::BoundPorts() const
{
    return _sockets->ports;
}

void Network::Run(const std::function<void()>& job)
{
    // The job can be held by reference because this call waits for it. On the network's own
    // thread, dispatch runs it in place, so a nested call does not wait for itself.
    const auto task = std::make_shared<std::packaged_task<void()>>(std::cref(job));
    auto outcome = task->get_future();
    asio::dispatch(_sockets->context, [task] { (*task)(); });
    outcome.get();
}

void Network::Open(INetworkListener& listener)
{
    _sockets->Open(listener);
}

void Network::Close()
{
    _sockets->Close();
}

void Network::SendDatagram(std::uint16_t clientPort, Engine::ByteView datagram)
{
    _sockets->SendDatagram(clientPort, datagram);
}

}
