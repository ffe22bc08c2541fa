/*
 * Offers the requests on logic trees and three events raised by the backend's pushes. Requests
 * report back through their own callbacks, and the events carry a `treeID` so that a listener can
 * tell which tree they concern.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/LogicRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The player's way through the backend's logic trees.
class VessraApiModuleLogic : public RequestModule
{
public:
    using GetCallback = std::function<void(const std::string& errorCode, const std::vector<UserLogicTree>& logic)>;
    using IncVarCallback = std::function<void(const std::string& name, const std::string& errorCode)>;
    using FailCallback = StatusCallback;
    using ConfirmCallback = StatusCallback;
    using ExitNodeHandler = void(int id, int treeID, const std::string& name,
                                 const std::vector<VessraObjectPtr>& results);
    using ProgressHandler = void(int id, const std::string& name, int treeID, int oldValue, int value, int maxValue);
    using ExitReadyHandler = void(int id, int treeID);

    explicit VessraApiModuleLogic(AbstractVessraApiService& service);

    // The results stay untyped objects, so a listener reads their fields itself. Like the two
    // events below, it carries no error code.
    PushEvent<ExitNodeHandler> ExitNode;
    PushEvent<ProgressHandler> Progress;
    PushEvent<ExitReadyHandler> ExitReady;

    // `noDump` has no default, so the caller has to choose.
    bool Get(bool noDump, GetCallback callback = {});
    bool IncVar(const std::string& name, int treeID = 0, int amount = 0, IncVarCallback callback = {});
    bool Fail(int treeID, FailCallback callback = {});
    bool Confirm(int treeID, ConfirmCallback callback = {});
};

}
