/*
 * Runs the transfers on a single thread around one libcurl multi handle. Other threads just add to
 * two queues under the mutex and wake that thread, which takes the orders, drives libcurl, reports
 * what has ended and sleeps until more happens. _running is touched by the worker thread alone and
 * so needs no lock.
 */
#include "engine/net/CurlWorker.h"

#include "engine/core/Immortal.h"

#include <cstdlib>

namespace Engine
{
namespace
{

// libcurl shortens the wait to its own next deadline, and an order ends it at once.
constexpr int LONGEST_WAIT_MS = 60'000;

}

CurlWorker& CurlWorker::Instance()
{
    static Immortal<CurlWorker> worker;
    [[maybe_unused]] static const int joinAtExit = std::atexit([] { worker->Stop(); });
    return *worker;
}

CurlWorker::CurlWorker() : _multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr)
{
    if (!_multi)
        throw HttpError(HttpError::Reason::Connection, "The HTTP library could not be started");
    // Started last, because Work uses _multi at once.
    _thread = std::thread(&CurlWorker::Work, this);
}

void CurlWorker::Start(std::shared_ptr<CurlTransfer> transfer, CompletionSource<CURLcode> outcome)
{
    const std::scoped_lock lock(_mutex);
    ++_unfinished;
    _toStart.push_back({std::move(transfer), std::move(outcome)});
    curl_multi_wakeup(_multi);
}

void CurlWorker::Abort(std::shared_ptr<CurlTransfer> transfer)
{
    const std::scoped_lock lock(_mutex);
    _toAbort.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

void CurlWorker::Stop()
{
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        curl_multi_wakeup(_multi);
    }
    // The lock is released by now, since the worker needs it to see _stopping.
    _thread.join();
}

void CurlWorker::Work()
{
    while (TakeOrders())
    {
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        ReportFinished();
        // A wake-up sent before this call is not lost: it makes the poll return at once.
        curl_multi_poll(_multi, nullptr, 0, LONGEST_WAIT_MS, nullptr);
    }
}

bool CurlWorker::TakeOrders()
{
    std::unique_lock lock(_mutex);
    if (_stopping)
        return false;
    // Emptying the queues under the lock and working outside it keeps callers from waiting on
    // libcurl.
    const auto toStart = std::exchange(_toStart, {});
    const auto toAbort = std::exchange(_toAbort, {});
    lock.unlock();

    for (const Job& job : toStart)
    {
        if (curl_multi_add_handle(_multi, job.transfer->Handle()) == CURLM_OK)
            _running.emplace(job.transfer->Handle(), job);
        else
        {
            job.outcome.TrySetResult(CURLE_FAILED_INIT);
            --_unfinished;
        }
    }
    // Starts go first, so a transfer ordered and aborted in the same round is found here. One that
    // has already finished erases nothing and is not counted down twice.
    for (const auto& transfer : toAbort)
        if (_running.erase(transfer->Handle()))
        {
            curl_multi_remove_handle(_multi, transfer->Handle());
            --_unfinished;
        }
    return true;
}

void CurlWorker::ReportFinished()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left))
    {
        // Copied first, because removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        const auto job = _running.extract(message->easy_handle);
        curl_multi_remove_handle(_multi, job.key());
        job.mapped().outcome.TrySetResult(result);
        --_unfinished;
    }
}

}
