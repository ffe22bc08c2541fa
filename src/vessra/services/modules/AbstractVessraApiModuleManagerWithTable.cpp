/*
 * Queues messages that arrive before the table has loaded and later feeds them through
 * `OnVessraMessageReceived` again, in order of arrival. The replay is started by the polling
 * coroutine or by the next message, whichever first sees the table loaded.
 */
#include "vessra/services/modules/AbstractVessraApiModuleManagerWithTable.h"

#include "engine/core/Waits.h"

#include <utility>

namespace Corvana::Vessra::Api
{

using namespace std::chrono_literals;

AbstractVessraApiModuleManagerWithTable::AbstractVessraApiModuleManagerWithTable(VessraCommunicator& communicator,
                                                                                 RequestFactoryMethod requestFactory,
                                                                                 const IVessraTable* table)
    : AbstractVessraApiModuleManager(communicator, std::move(requestFactory)), _table(table)
{
    if (_table && !_table->Loaded())
        _waitingTable.Run(WaitForTableLoaded());
}

void AbstractVessraApiModuleManagerWithTable::Dispose()
{
    // The wait ends before `_table` is cleared, because the coroutine reads the table after each
    // delay.
    _waitingTable.Clear();
    _waitingTableMessages.clear();
    AbstractVessraApiModuleManager::Dispose();
    _table = nullptr;
}

void AbstractVessraApiModuleManagerWithTable::ProcessMessage(const std::string& messageType,
                                                             const std::string& errorCode, const VessraObjectPtr& data,
                                                             const ResponseHandler& handler)
{
    if (!_table)
        return;
    if (!_table->Loaded())
        return _waitingTableMessages.push_back({messageType, errorCode, data});

    // The table may have loaded since the last look, and this message must not overtake the older ones.
    const Engine::Lifetime alive = GetLifetime();
    ReplayHeldMessages();
    if (alive.IsAlive())
        handler(errorCode, data ? data : VessraObject::Make());
}

Engine::Task<> AbstractVessraApiModuleManagerWithTable::WaitForTableLoaded()
{
    while (!_table->Loaded())
        co_await Engine::DelayReal(100ms);
    ReplayHeldMessages();
}

void AbstractVessraApiModuleManagerWithTable::ReplayHeldMessages()
{
    const Engine::Lifetime alive = GetLifetime();
    // The queue is emptied before the replay starts. A replayed message that reaches
    // `ProcessMessage` therefore finds nothing left to replay and goes straight to its handler,
    // and a disposal midway cannot clear the list being walked.
    for (const QueuedMessage& message : std::exchange(_waitingTableMessages, {}))
    {
        if (alive.IsAlive())
            OnVessraMessageReceived(message.messageType, message.errorCode, message.data, 0);
    }
}

}
