/*
 * Keeps timed jobs sorted by due time and runs them on the network thread with a single timer set
 * for the earliest. Other threads only post to that thread, so the agenda needs no lock; the
 * skipped time is shared and therefore atomic.
 */
#include "engine/net/NetworkClock.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/net/NetworkThread.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <map>

namespace Engine
{
namespace
{

std::atomic<NetworkClock::Duration::rep> skipped = 0;

/// The jobs that wait for their time. Used on the network thread only.
struct Agenda
{
    std::multimap<NetworkClock::Duration, std::function<void()>> jobs;
    boost::asio::steady_timer alarm{NetworkThread::Context()};

    void RunDue()
    {
        // The job is taken out before it runs. Jobs due at the same time run in the order they
        // were added.
        while (!jobs.empty() && jobs.begin()->first <= NetworkClock::Now())
            RunGuarded(jobs.extract(jobs.begin()).mapped());
        if (jobs.empty())
            return;
        // Setting a new expiry cancels the wait already pending, whose handler then does nothing.
        alarm.expires_after(jobs.begin()->first - NetworkClock::Now());
        alarm.async_wait([this](const boost::system::error_code& cancelled) {
            if (!cancelled)
                RunDue();
        });
    }
};

Agenda& TheAgenda()
{
    static Immortal<Agenda> agenda;
    return *agenda;
}

}

NetworkClock::Duration NetworkClock::Now()
{
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch()) + Duration(skipped);
}

void NetworkClock::At(Duration due, std::function<void()> job)
{
    post(NetworkThread::Context(), [due, job = std::move(job)]() mutable {
        TheAgenda().jobs.emplace(due, std::move(job));
        TheAgenda().RunDue();
    });
}

void NetworkClock::Skip(Duration span)
{
    skipped += span.count();
    // The alarm was set by the old reading, so it has to be worked out anew.
    post(NetworkThread::Context(), [] { TheAgenda().RunDue(); });
}

}
