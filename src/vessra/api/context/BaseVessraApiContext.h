#pragma once

#include "engine/core/Scope.h"
#include "vessra/api/context/TimeZoneInfo.h"
#include "vessra/services/context/VessraContext.h"
#include "vessra/services/modules/AbstractVessraApiService.h"
#include "vessra/services/tables/VessraApiTables.h"

#include <memory>

namespace Corvana::Vessra::Api
{

class BadgesManager;
class CalendarManager;
class GraphLogicManager;
class LogicManager;

/// A context with an API service and tables, whichever game's they are. Until the tables are loaded, every new
/// connection tries to load them.
class BaseVessraApiContext : public VessraContext
{
public:
    BaseVessraApiContext(Core core, std::shared_ptr<AbstractVessraApiService> api,
                         std::shared_ptr<VessraApiTables> tables, TimeZoneInfo serverTimeZone);
    ~BaseVessraApiContext() override;

    const TimeZoneInfo& ServerTimeZone() const { return _serverTimeZone; }

    /// Each of these exists only when its table is registered.
    Api::LogicManager* LogicManager() const { return _logicManager.get(); }
    GraphLogicManager* GraphManager() const { return _graphManager.get(); }
    Api::BadgesManager* BadgesManager() const { return _badgesManager.get(); }
    Api::CalendarManager* CalendarManager() const { return _calendarManager.get(); }

    void Dispose() override;

private:
    void CreateManagers();
    void OnCommunicatorConnected();

    const std::shared_ptr<AbstractVessraApiService> _api;
    const std::shared_ptr<VessraApiTables> _tables;
    const TimeZoneInfo _serverTimeZone;
    std::unique_ptr<Api::LogicManager> _logicManager;
    std::unique_ptr<GraphLogicManager> _graphManager;
    std::unique_ptr<Api::BadgesManager> _badgesManager;
    std::unique_ptr<Api::CalendarManager> _calendarManager;
    Engine::Scope _scope;
};

}
