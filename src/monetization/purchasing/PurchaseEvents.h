#pragma once

#include "framework/util/EventDispatcher.h"
#include "sdk/Store.h"

namespace Corvana::Framework
{

enum class PurchaseDelivery
{
    /// The purchase has not been credited before: hand over all its goods.
    First,
    /// The player owns the product from before. Renew what lasts, such as the absence of ads, and pay out nothing.
    Repeated,
};

struct PurchaseSucceededEvent : IEvent
{
    Sdk::StoreProduct product;
    PurchaseDelivery delivery = PurchaseDelivery::First;
};

struct PurchaseFailedEvent : IEvent
{
};

}
