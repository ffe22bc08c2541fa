#pragma once

#include <string>

namespace Corvana::Framework
{

/// The ids of the latest transactions whose goods were handed over. They live in the preferences, as the goods do, so
/// that one commit saves both. The store repeats only unfinished transactions, so old ids are let go.
class CreditedTransactions
{
public:
    static bool Contains(const std::string& transactionId);
    static void Add(const std::string& transactionId);
};

}
