/*
 * Reports events, errors and user identity of one backend context to the analytics hub. Every call
 * to the hub goes through WhenReady, which moves to the main thread and lets CheckReady deliver
 * waiting ids before the actual report. Events and errors that find no ready hub are dropped,
 * while ids wait for the next attempt. The lock covers only the stored texts and is never held
 * while the hub is called.
 */
#include "vessra/core/services/VessraAnalyticsTracker.h"

#include "vessra/core/message/CredentialMask.h"
#include "vessra/core/services/IVessraErrorsTracker.h"
#include "vessra/core/services/PackageInfo.h"
#include "vessra/core/services/VessraAnalyticsService.h"
#include "vessra/core/services/VessraServices.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Vessra
{

using Engine::Json;

namespace
{

// A time of zero means nothing was measured, so the key is left out. Otherwise it is in
// milliseconds with fractions: 1500 microseconds are written as 1.5.
void AddIfMeasured(Json& properties, const char* key, std::chrono::duration<double, std::milli> time)
{
    if (time.count() > 0)
        properties[key] = time.count();
}

}

// The main thread runner is fetched here, so VessraServices must be able to supply it before the
// first tracker is made.
VessraAnalyticsTracker::VessraAnalyticsTracker(const VessraAnalyticsService& service, int contextId,
                                               IVessraErrorsTracker* errorsTracker, Hub* externalTracker)
    : _analyticsService(service), _mainThreadRunner(VessraServices::MainThreadRunner()), _contextId(contextId),
      _errorsTracker(errorsTracker), _externalTracker(externalTracker)
{
}

bool VessraAnalyticsTracker::IsEnabled() const
{
    return _analyticsService.IsEnabled();
}

std::optional<std::string> VessraAnalyticsTracker::ConnectionUrl() const
{
    const std::scoped_lock lock(_textsLock);
    return _connectionUrl;
}

void VessraAnalyticsTracker::SetConnectionUrl(std::optional<std::string> url)
{
    const std::scoped_lock lock(_textsLock);
    _connectionUrl = std::move(url);
}

void VessraAnalyticsTracker::SetExternalTracker(Hub* tracker)
{
    _externalTracker = tracker;
    // With no action to run, this only delivers the ids that were set before the hub came.
    WhenReady();
}

void VessraAnalyticsTracker::SetUserId(std::string uid)
{
    {
        // The lock ends with this block because WhenReady leads to CheckReady, which takes it
        // again, possibly on another thread that this one waits for.
        const std::scoped_lock lock(_textsLock);
        _userId = std::move(uid);
    }
    WhenReady();
}

void VessraAnalyticsTracker::SetDebugId(std::string id)
{
    {
        const std::scoped_lock lock(_textsLock);
        _debugId = std::move(id);
    }
    WhenReady();
}

void VessraAnalyticsTracker::TrackEvent(const std::string& name, Json properties)
{
    WhenReady([&](Hub& hub) { SendEvent(hub, name, properties); });
}

void VessraAnalyticsTracker::TrackError(const std::string& name, const std::exception_ptr& exception, Json properties)
{
    // Errors bypass SendEvent, so they carry the context but no event type, version or times.
    AddContext(properties);
    WhenReady([&](Hub& hub) { hub.TrackError(name, exception, properties); });
}

void VessraAnalyticsTracker::TrackErrorCodeNotOk(const std::string& messageType, const std::string& errorCode,
                                                 const VessraObjectPtr& data)
{
    // Stays null unless the hub is ready and wants this code, and that is how the check at the end
    // knows whether the errors tracker should hear of it.
    Json properties;
    WhenReady([&](Hub& hub) {
        if (!hub.CheckErrorCodeTracking(messageType, errorCode))
            return;
        properties["message_type"] = messageType;
        properties["error_code"] = errorCode;
        // The mask is applied before the record becomes text, and a missing record is sent as
        // null.
        properties["data"] = data ? Json(CredentialMask::Apply(*data).ToLibraryJSONString()) : Json();
        SendEvent(hub, "ErrorCode not ok", properties);
    });
    if (_errorsTracker && !properties.is_null())
        _errorsTracker->TrackNotOk(properties);
}

void VessraAnalyticsTracker::WhenReady(const std::function<void(Hub&)>& use)
{
    // Spares a worker the blocking trip to the main thread when there is no hub.
    if (!_externalTracker)
        return;
    _mainThreadRunner.RunInMainThread([&] {
        // Read again: the hub may have left while a worker waited.
        if (Hub* hub = _externalTracker; hub && CheckReady(*hub) && use)
            use(*hub);
    });
}

// Besides answering, this sends the waiting ids, so it must run on the main thread and before the
// report that relies on them.
bool VessraAnalyticsTracker::CheckReady(Hub& hub)
{
    // Returns before the ids are taken, so they are kept until the hub is initialized.
    if (!hub.IsInitialized() || !IsEnabled())
        return false;

    std::unique_lock lock(_textsLock);
    // Taking the ids out under the lock makes each one go out at most once, and one set meanwhile
    // waits for its own turn.
    const auto userId = std::exchange(_userId, {});
    const auto debugId = std::exchange(_debugId, {});
    lock.unlock();

    // Only context 0 sets the hub's user id.
    if (!userId.empty() && _contextId == 0)
        hub.SetUserId(userId);
    // Debug ids are kept apart by name: context 0 uses "debugID" and context 2 uses "2 debugID".
    if (!debugId.empty())
        hub.SetUserProperty(_contextId == 0 ? "debugID" : fmt::format("{} debugID", _contextId), debugId);
    return true;
}

void VessraAnalyticsTracker::SendEvent(Hub& hub, const std::string& name, Json& properties) const
{
    // The hub sees one event name for everything, so the real name travels as a property.
    properties["event_type"] = name;
    properties["vessra_package_version"] = PackageInfo::VERSION_NAME;
    AddContext(properties);
    AddIfMeasured(properties, "ping_time", PingTime());
    AddIfMeasured(properties, "server_reaction", ServerReaction());
    hub.TrackEvent("Vessra Event", properties);
}

void VessraAnalyticsTracker::AddContext(Json& properties) const
{
    // The reports are built on this spelling.
    if (_contextId != 0)
        properties["vsesra_context"] = _contextId;
}

}
