#pragma once

#include "sdk/local/StateFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Sdk::Local
{

struct Transaction
{
    std::string Id;
    std::string ProductId;
    std::string Token;
    std::int64_t UnixMilliseconds = 0;
    bool Finished = false;

    /// The receipt's JSON text, in the Android store's shape.
    std::string Receipt() const;
};

/// The test store's record of what the player has paid for and not used up: one transaction a product at most.
class PurchaseBook
{
public:
    explicit PurchaseBook(StateFile file);

    const std::vector<Transaction>& Transactions() const { return _transactions; }
    const Transaction* FindById(const std::string& transactionId) const;
    const Transaction* FindByProduct(const std::string& productId) const;

    /// Records a payment. False, with nothing recorded, when it cannot be kept.
    bool Pay(const std::string& productId);
    void Finish(const std::string& transactionId);
    void Consume(const std::string& transactionId);

private:
    bool Save() const;

    StateFile _file;
    std::vector<Transaction> _transactions;
};

}
