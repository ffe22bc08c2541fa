/*
 * Offers requests that fetch and alter the player's graphs, and three events raised by the
 * backend's pushes. Replies go to the callback of the request, pushes to the handlers of the
 * event.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/GraphRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The player's way through the backend's logic graphs.
class VessraApiModuleGraph : public RequestModule
{
public:
    using GetCallback = std::function<void(const std::string& errorCode, const std::vector<UserGraph>& list)>;
    using ChangeCallback = std::function<void(const std::string& name, const std::string& errorCode)>;
    using SetCallback = std::function<void(const std::string& name, const std::string& errorCode)>;
    using ChooseCallback = StatusCallback;
    using AbortedHandler = void(int id);
    using FinishedHandler = void(int id);
    using RestartedHandler = void(int id);

    explicit VessraApiModuleGraph(AbstractVessraApiService& service);

    // The three events have the same signature, so only the event a handler is added to tells it
    // what happened.
    PushEvent<AbortedHandler> Aborted;
    PushEvent<FinishedHandler> Finished;
    PushEvent<RestartedHandler> Restarted;

    bool Get(GetCallback callback = {});
    // The default `val` and an explicit 0 give the same message.
    bool Change(const std::string& name, int graphID, int val = 0, ChangeCallback callback = {});
    bool Set(const std::string& name, int graphID, int val = 0, SetCallback callback = {});
    // `choice` is sent even when it is 0, unlike `val` above.
    bool Choose(int graphID, int choice, ChooseCallback callback = {});
};

}
