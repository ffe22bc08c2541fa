#pragma once

namespace boost::asio
{
class io_context;
}

namespace Engine
{

/// The one thread that serves all sockets and timers. It starts on first use and is joined when the process exits.
/// Nothing that runs on it may block: callbacks to other code are handed to the thread pool.
class NetworkThread
{
public:
    static boost::asio::io_context& Context();
};

}
