#pragma once

#include "engine/core/Scope.h"
#include "vessra/services/modules/AbstractVessraApiModuleManager.h"
#include "vessra/services/tables/IVessraTable.h"

#include <deque>
#include <string>

namespace Corvana::Vessra::Api
{

/// A manager whose messages make sense only beside a table. It holds them back until that has loaded.
class AbstractVessraApiModuleManagerWithTable : public AbstractVessraApiModuleManager
{
public:
    /// The table must last until the manager is disposed. Without one, every message is dropped.
    AbstractVessraApiModuleManagerWithTable(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                                            const IVessraTable* table);

    void Dispose() override;

protected:
    /// For `OnVessraMessageReceived`. Runs `handler` if the table is loaded; otherwise the message comes through
    /// `OnVessraMessageReceived` again once it is, with request id 0. The handler's data is never null.
    void ProcessMessage(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data,
                        const ResponseHandler& handler);

private:
    struct QueuedMessage
    {
        std::string messageType;
        std::string errorCode;
        VessraObjectPtr data;
    };

    Engine::Task<> WaitForTableLoaded();
    void ReplayHeldMessages();

    const IVessraTable* _table;
    std::deque<QueuedMessage> _waitingTableMessages;
    Engine::Scope _waitingTable;
};

}
