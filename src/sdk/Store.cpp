/*
 * Gives the store's failure reasons as text, with one overload for start-up and one for purchases.
 * The views refer to string literals, so callers may keep them.
 */
#include "sdk/Store.h"

namespace Sdk
{

std::string_view ToString(InitializationFailureReason reason)
{
    switch (reason)
    {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    }
    return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    }
    // Serves values that match no enumerator. A reason added to the enum also needs a case above,
    // or it ends up here.
    return "Unknown";
}

}
