#include "engine/net/Http.h"

#include "engine/core/Waits.h"
#include "engine/net/CurlWorker.h"

namespace Engine
{
namespace
{

int requestsWanted = 0;

/// A transfer that is aborted when nobody waits for it any more.
class WantedTransfer
{
public:
    explicit WantedTransfer(HttpRequest request)
        : _worker(CurlWorker::Instance()), _transfer(std::make_shared<CurlTransfer>(std::move(request)))
    {
        ++requestsWanted;
    }
    WantedTransfer(const WantedTransfer&) = delete;
    WantedTransfer& operator=(const WantedTransfer&) = delete;

    ~WantedTransfer()
    {
        --requestsWanted;
        _worker.Abort(std::move(_transfer));
    }

    void Start(CompletionSource<CURLcode> outcome) { _worker.Start(_transfer, std::move(outcome)); }
    HttpResponse Finish(CURLcode result) { return _transfer->Finish(result); }

private:
    CurlWorker& _worker;
    std::shared_ptr<CurlTransfer> _transfer;
};

Task<HttpResponse> Exchange(HttpRequest request, std::stop_token stop)
{
    WantedTransfer transfer(std::move(request));
    const CompletionSource<CURLcode> outcome;
    auto ended = outcome.Wait();

    // Posted, so that whoever asks for the stop is not re-entered by the waiting task.
    const std::stop_callback onStop(stop, [outcome] { MainThread::Post([outcome] { outcome.TrySetCanceled(); }); });
    if (!stop.stop_requested())
        transfer.Start(outcome);

    const CURLcode result = co_await std::move(ended);
    if (stop.stop_requested())
        throw OperationCanceledException();
    co_return transfer.Finish(result);
}

}

Task<HttpResponse> Http::Send(HttpRequest request, std::stop_token stop)
{
    auto exchange = Exchange(std::move(request), std::move(stop));

    // A request that is refused at once fails a frame later too, so a loop that retries cannot hang the frame.
    if (exchange.IsDone())
        co_await NextFrame();
    co_return co_await std::move(exchange);
}

bool Http::IsIdle()
{
    return requestsWanted == 0 || CurlWorker::Instance().IsIdle();
}

}
