/*
 * Keeps a file of the player's progress and payments that outlives the process, and checks the
 * game against it. `KeepLedger` first compares the saved progress with the file, then updates the
 * file as the game saves. `AuditLedger` adds up the payments noted there and compares them with
 * the skips the player holds, so the ledger must be kept while purchases are made.
 */
#include "playtest/endurance/Ledger.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/shell/player/UserData.h"
#include "game/shell/purchases/ShopProductsConfig.h"
#include "playtest/Session.h"
#include "playtest/endurance/Progress.h"
#include "playtest/hands/Failure.h"
#include "sdk/local/StandIns.h"

namespace Playtest
{
namespace
{

using namespace Engine;

Json Read(const std::filesystem::path& file)
{
    const auto text = ReadFile(file);
    // Without a readable file the ledger starts empty, and there is nothing yet to have lost.
    return text ? Json::parse(*text) : Json{{"progress", Json::object()}, {"payments", Json::object()}};
}

const std::vector<Sdk::Local::Transaction>& Transactions()
{
    return Sdk::Local::StandIns::Current().Store.Book().Transactions();
}

/// The store reports a payment in a later frame than it takes it, so none can come and go unseen.
Json Updated(Json ledger)
{
    ledger["progress"] = SavedProgress();
    ledger["progress"]["Persistent_coins"] = Preferences::GetInt("Persistent_coins");
    // Progress is replaced, but payments pile up by transaction id: one that stays open over
    // several saves is entered once, and remains after the store has dropped it.
    for (const auto& transaction : Transactions())
        ledger["payments"][transaction.Id] = transaction.ProductId;
    return ledger;
}

}

void KeepLedger(const std::filesystem::path& file)
{
    const auto ledger = std::make_shared<Json>(Read(file));
    // Must come before the handler is added, whose first run replaces the progress read from the
    // file.
    ExpectNothingLostSince(ledger->at("progress").get<Progress>());
    // This runs after the preferences' own handler, and so sees only what has been committed.
    FrameLoop::On(Phase::Save).Add(Scope::Global(), [file, ledger] {
        // `Updated` works on a copy, so the old state is still there to compare with, and a save
        // that changes nothing writes nothing.
        const Json before = std::exchange(*ledger, Updated(*ledger));
        if (*ledger != before && !WriteFileWhole(file, ToJsonText(*ledger)))
            throw Failure("cannot write {}", file.string());
    });
}

void AuditLedger(Session& session, const std::filesystem::path& file)
{
    // An open transaction may be paid for but not yet credited, which would upset the sums.
    session.WaitUntil([] { return Transactions().empty(); }, "the store's purchases to be finished");
    const Json payments = Read(file).at("payments");
    int paid = 0;
    // Looping over a JSON object gives its values, here the product ids. Products of 10 and 25
    // skips must leave a balance of exactly 35, so the check holds only for a player who neither
    // spends skips nor gets them elsewhere.
    for (const Json& sku : payments)
        paid += App::ShopProductsConfig::GetShopProductById(sku)->SkipsAmount;
    if (const int credited = App::UserData::Instance().skips; credited != paid)
        throw Failure("{} skips were paid for, and {} credited", paid, credited);
    fmt::print("ledger: {} purchases, each credited once\n", payments.size());
}

}
