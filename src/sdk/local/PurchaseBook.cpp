/*
 * Keeps test purchases in memory and writes the whole list to a state file after each change. The
 * constructor loads the list, Pay adds a transaction, Finish marks it and Consume removes it.
 * Receipt renders one transaction as nested JSON text.
 */
#include "sdk/local/PurchaseBook.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "sdk/Store.h"

#include <algorithm>
#include <utility>

namespace Sdk::Local
{

using Engine::Json;

namespace
{

// Linear search on the given string member; the first match wins. The pointer leads into the
// vector, so it must not be kept across Pay or Consume, which can move or remove elements.
const Transaction* Find(const std::vector<Transaction>& transactions, std::string Transaction::* field,
                        const std::string& value)
{
    const auto found = std::ranges::find(transactions, value, field);
    return found == transactions.end() ? nullptr : &*found;
}

}

std::string Transaction::Receipt() const
{
    const Json purchase{
        {"orderId", Id}, {"productId", ProductId}, {"purchaseTime", UnixMilliseconds}, {"purchaseToken", Token}};
    // JSON text is nested on purpose: the purchase is a string inside the payload, and the payload
    // a string inside the receipt. A reader has to parse three times to reach the order id.
    const Json payload{{"json", Engine::ToJsonText(purchase)}, {"signature", "unsigned-test-purchase"}};
    return Engine::ToJsonText(
        {{"Store", StoreNames::ANDROID_STORE}, {"TransactionID", Id}, {"Payload", Engine::ToJsonText(payload)}});
}

PurchaseBook::PurchaseBook(StateFile file) : _file(std::move(file))
{
    // Without a "transactions" key the default is null, which iterates as empty, so the book
    // starts with no entries.
    for (const Json& entry : _file.Load().value("transactions", Json()))
    {
        try
        {
            // A missing key or a value of the wrong type throws here, and the handler drops that
            // entry while the others still load.
            _transactions.push_back(
                {entry.at("id"), entry.at("product"), entry.at("token"), entry.at("time"), entry.at("finished")});
        }
        catch (const Json::exception&)
        {
            Engine::Console::Warning("[PurchaseBook] Skipped a damaged transaction");
        }
    }
}

const Transaction* PurchaseBook::FindById(const std::string& transactionId) const
{
    return Find(_transactions, &Transaction::Id, transactionId);
}

const Transaction* PurchaseBook::FindByProduct(const std::string& productId) const
{
    return Find(_transactions, &Transaction::ProductId, productId);
}

bool PurchaseBook::Pay(const std::string& productId)
{
    auto& random = Engine::Random::Incidental();
    // Rounded down to whole milliseconds, so that count() gives the unit the field stores: 1.2349
    // s becomes 1234.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Engine::Time::UtcNow());
    // Finished is left at its default, false, until Finish is called.
    _transactions.push_back({"TEST." + random.Guid(), productId, random.Guid(), now.time_since_epoch().count()});
    if (Save())
        return true;
    // The payment could not be saved, so it is taken back; memory and the caller's answer then
    // agree that nothing was paid.
    _transactions.pop_back();
    return false;
}

void PurchaseBook::Finish(const std::string& transactionId)
{
    // The `|=` keeps transactions that were finished earlier as they are. An unknown id changes
    // none of them.
    for (Transaction& transaction : _transactions)
        transaction.Finished |= transaction.Id == transactionId;
    Save();
}

void PurchaseBook::Consume(const std::string& transactionId)
{
    std::erase_if(_transactions, [&](const Transaction& transaction) { return transaction.Id == transactionId; });
    Save();
}

bool PurchaseBook::Save() const
{
    // Starts as an array so that an empty book is written as [] and not as null.
    Json entries = Json::array();
    for (const Transaction& transaction : _transactions)
        entries.push_back({{"id", transaction.Id},
                           {"product", transaction.ProductId},
                           {"token", transaction.Token},
                           {"time", transaction.UnixMilliseconds},
                           {"finished", transaction.Finished}});
    return _file.Save({{"transactions", std::move(entries)}});
}

}
