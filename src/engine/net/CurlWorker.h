#pragma once

#include "engine/core/CompletionSource.h"
#include "engine/net/CurlTransfer.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

/// The one thread that carries all HTTP transfers side by side and keeps the connections of GETs open for reuse.
class CurlWorker
{
public:
    /// Starts the thread on first use. It is joined when the process exits.
    static CurlWorker& Instance();

    CurlWorker();

    /// The transfer belongs to the thread until `outcome` is set.
    void Start(std::shared_ptr<CurlTransfer> transfer, CompletionSource<CURLcode> outcome);

    /// Drops the transfer, if it is still under way, without setting its outcome.
    void Abort(std::shared_ptr<CurlTransfer> transfer);

    /// Whether every transfer has had its outcome set or been dropped.
    bool IsIdle() const { return _unfinished == 0; }

private:
    struct Job
    {
        std::shared_ptr<CurlTransfer> transfer;
        CompletionSource<CURLcode> outcome;
    };

    void Work();
    bool TakeOrders();
    void ReportFinished();
    void Stop();

    CURLM* _multi;
    std::map<CURL*, Job> _running;

    std::atomic<int> _unfinished = 0;
    std::mutex _mutex;
    std::vector<Job> _toStart;
    std::vector<std::shared_ptr<CurlTransfer>> _toAbort;
    bool _stopping = false;

    std::thread _thread;
};

}
