/*
 * Small tracker interfaces for notifications, the policy screen and store reviews. Each is
 * independent of the others, so a module can take one kind of call without the rest.
 */
#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/contracts/AnalyticsEventProperties.h"

#include <string>

namespace Corvana::Framework
{

struct NotificationReceivedAnalyticsProperties : AnalyticsEventProperties
{
    std::string NotificationType;
    std::string Payload;
};

using INotificationReceivedAnalyticsProperties = const NotificationReceivedAnalyticsProperties;

class INotificationsAnalyticsTracker
{
public:
    virtual ~INotificationsAnalyticsTracker() = default;

    virtual void TrackNotificationReceived(INotificationReceivedAnalyticsProperties& properties) = 0;
};

// TrackPolicyShown is a fixed entry that forwards to a private virtual, while the other two calls
// are overridden directly.
class IPolicyAnalyticsTracker
{
public:
    virtual ~IPolicyAnalyticsTracker() = default;

    /// Not virtual: the game's analytics has an event of its own under this name, which must not replace this one.
    void TrackPolicyShown() { OnPolicyShown(); }
    virtual void TrackPolicyApproved() = 0;
    virtual void TrackPolicyTermsPressed() = 0;

private:
    // A derived class overrides this even though it is private; callers reach it only through
    // TrackPolicyShown.
    virtual void OnPolicyShown() = 0;
};

// Kept out of IPolicyAnalyticsTracker, so a policy tracker need not handle taps.
class IPolicyTapAnalyticsTracker
{
public:
    virtual ~IPolicyTapAnalyticsTracker() = default;

    virtual void TrackPolicyTap(const Engine::Json& tapInfo) = 0;
};

class IStoreReviewAnalyticsTracker
{
public:
    virtual ~IStoreReviewAnalyticsTracker() = default;

    virtual void TrackStoreReview() = 0;
};

}
