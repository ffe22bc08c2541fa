/*
 * Keeps the registered tables and lets callers share one running load through `_loading`, which
 * `Load` fills and `RunLoad` takes away when it ends.
 */
#include "vessra/services/tables/VessraApiTables.h"

#include <algorithm>
#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiTables::Loaded() const
{
    return std::ranges::all_of(_tables, &VessraTableBase::Loaded);
}

Engine::Task<> VessraApiTables::Load(bool restart)
{
    if (_tables.empty() || (!restart && Loaded()))
        return Engine::CompletedTask();
    if (_loading && !restart)
        return _loading->Wait();

    if (restart)
    {
        _scope.Clear();
        _loader.Reset();
    }
    // Whoever waited for an abandoned load now waits for this one.
    if (!_loading)
        _loading.emplace();
    // Taken before the load starts, because `RunLoad` may finish at once and empty `_loading`.
    Engine::Task<> finished = _loading->Wait();
    _scope.Run(RunLoad());
    return finished;
}

void VessraApiTables::Register(std::shared_ptr<VessraTableBase> table, std::string name)
{
    if (std::ranges::find(_tables, table) != _tables.end())
        return;
    _loader.Add(*table, std::move(name));
    _tables.push_back(std::move(table));
}

Engine::Task<> VessraApiTables::RunLoad()
{
    std::exception_ptr error;
    try
    {
        co_await _loader.Load();
    }
    catch (...)
    {
        error = std::current_exception();
    }

    // Emptied before the waiters are told, so that one that calls `Load` right away starts a new
    // load instead of joining the finished one.
    const auto finished = *std::exchange(_loading, std::nullopt);
    if (error)
        finished.TrySetException(error);
    else
        finished.TrySetResult();
}

}
