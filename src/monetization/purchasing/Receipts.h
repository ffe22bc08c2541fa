#pragma once

#include "monetization/analytics/contracts/PurchasingAnalytics.h"
#include "sdk/Store.h"

#include <string>

// Reading the store's receipts. Their text never reaches the log.

namespace Corvana::Framework::Receipts
{

/// Fills the receipt, signature, tokens and date of `properties` for its product, as far as the receipt can be read.
void ReadInto(PurchaseAnalyticsProperties& properties, const Sdk::IStore& store);

/// Whether the store's subscription manager can make sense of the receipt.
bool DescribesSubscription(const std::string& receipt);

}
