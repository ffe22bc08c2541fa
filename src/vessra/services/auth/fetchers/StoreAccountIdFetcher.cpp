/*
 * Answers a fetch at once, or, when asked to wait, polls until the value is no longer empty and
 * answers then.
 */
#include "vessra/services/auth/fetchers/StoreAccountIdFetcher.h"

#include "engine/core/Waits.h"

#include <utility>

namespace Corvana::Vessra
{

void StoreAccountIdFetcher::Fetch(bool waitInitialization, Callback callback)
{
    if (waitInitialization)
        _scope.Run(WaitForId(std::move(callback)));
    else
        Answer(callback);
}

Engine::Task<> StoreAccountIdFetcher::WaitForId(Callback callback)
{
    while (Value().empty())
        co_await Engine::DelayReal(POLL_INTERVAL);
    Answer(callback);
}

}
