#include "engine/net/NetworkThread.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <openssl/ssl.h>

#include <cstdlib>
#include <thread>

namespace Engine
{
namespace
{

struct Loop
{
    boost::asio::io_context context;
    std::thread thread{[this] {
        const auto keepRunning = make_work_guard(context);
        while (!context.stopped())
            RunGuarded([this] { context.run(); });
    }};
};

}

boost::asio::io_context& NetworkThread::Context()
{
    static Immortal<Loop> loop;
    [[maybe_unused]] static const int joinAtExit = [] {
        // Exit handlers run last to first, so OpenSSL is started now in order to outlast the thread.
        OPENSSL_init_ssl(0, nullptr);
        return std::atexit([] {
            loop->context.stop();
            loop->thread.join();
        });
    }();
    return loop->context;
}

}
