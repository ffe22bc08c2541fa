#include "vessra/api/context/VessraApiService.h"

namespace Corvana::Vessra::Api
{

VessraApiService::VessraApiService(VessraCommunicator& communicator, AuthSubsystem& auth)
    : AbstractVessraApiService(communicator, auth)
{
    InitMergeableRequestTypes();
}

/// Only queries: a request that changes anything on the backend must be sent every time.
void VessraApiService::InitMergeableRequestTypes()
{
    for (const char* type : {"attr.get", "attr.getAll", "attr.getMulti", "attr.getPrivate", "attr.getPublic",
                             "badge.get", "graph.get", "logic.get", "vars.getAll", "leaderboard.get",
                             "leaderboard.place", "chat.last", "clan.last", "clan.get", "clan.info", "clan.search"})
        AddMergeableRequestType(type);
}

}
