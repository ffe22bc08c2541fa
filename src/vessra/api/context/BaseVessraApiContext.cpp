/*
 * Builds a manager for each registered table it knows, starts a table load on each connection, and
 * takes everything down in Dispose. The managers exist before the connection handler is added and
 * work on tables that `_tables` owns.
 */
#include "vessra/api/context/BaseVessraApiContext.h"

#include "vessra/api/badges/BadgesManager.h"
#include "vessra/api/calendar/CalendarManager.h"
#include "vessra/api/graph/GraphLogicManager.h"
#include "vessra/api/logic/LogicManager.h"

#include <functional>
#include <utility>

namespace Corvana::Vessra::Api
{

BaseVessraApiContext::BaseVessraApiContext(Core core, std::shared_ptr<AbstractVessraApiService> api,
                                           std::shared_ptr<VessraApiTables> tables, TimeZoneInfo serverTimeZone)
    : VessraContext(std::move(core)), _api(std::move(api)), _tables(std::move(tables)),
      _serverTimeZone(std::move(serverTimeZone))
{
    CreateManagers();
    Communicator().ConnectionSucceeded.Add(_scope, this, &BaseVessraApiContext::OnCommunicatorConnected);
}

BaseVessraApiContext::~BaseVessraApiContext()
{
    // Virtual dispatch does not reach derived classes from a destructor, so the qualified call
    // names what runs anyway.
    BaseVessraApiContext::Dispose();
}

void BaseVessraApiContext::Dispose()
{
    // Makes a second call harmless, such as the destructor's after an explicit Dispose.
    if (IsDisposed())
        return;

    // The graph manager disposes itself with the communicator.
    if (_logicManager)
        _logicManager->Dispose();
    // The manager is disposed but not released, so its accessor still returns it; with its table
    // pointer cleared it finds no events.
    if (_calendarManager)
        _calendarManager->Dispose();
    if (_badgesManager)
        _badgesManager->Dispose();
    _scope.Clear();
    // The base goes last, since the managers were built on its communicator.
    VessraContext::Dispose();
}

void BaseVessraApiContext::CreateManagers()
{
    // Binds a plain `this`, so the managers must not outlive the context that owns them.
    const RequestFactoryMethod factory = std::bind_front(&VessraContext::CreateRequest, this);
    // The `Api::` is needed because the accessor of the same name hides the class inside this
    // scope.
    if (const auto* table = _tables->GetTable<VessraTableLogicItem>())
        _logicManager = std::make_unique<Api::LogicManager>(Communicator(), factory, *table);
    if (const auto* table = _tables->GetTable<VessraTableGraphsItem>())
        _graphManager = std::make_unique<GraphLogicManager>(Communicator(), factory, *table);
    if (const auto* table = _tables->GetTable<VessraTableBadgesItem>())
        _badgesManager = std::make_unique<Api::BadgesManager>(Communicator(), factory, *table);
    if (const auto* table = _tables->GetTable<VessraTableCalendarItem>())
        _calendarManager = std::make_unique<Api::CalendarManager>(*table, _serverTimeZone);
}

void BaseVessraApiContext::OnCommunicatorConnected()
{
    _scope.Run(_tables->Load());
}

}
