/*
 * Gives the analytics tests a shared fixture that installs local trackers writing to one journal,
 * and the helpers that read this journal back. A test makes its calls, then uses `Sent` to let
 * time pass and collect the new journal entries as short labels. `Entry` and `Event` look up the
 * full JSON among the entries of that latest `Sent`, so they must come after it. The destructor
 * undoes the process-wide state, so that one test does not leak into the next.
 */
#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Scope.h"
#include "monetization/analytics/contracts/AdAnalytics.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"
#include "monetization/platform/att/ATTGate.h"
#include "sdk/Installed.h"
#include "sdk/local/SocialNetwork.h"
#include "sdk/local/Trackers.h"
#include "support/KeptDate.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "vessra/core/services/VessraServices.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Corvana::Framework
{

using namespace std::chrono_literals;
using Engine::FrameLoop;
using Engine::Json;
using Lines = std::vector<std::string>;

// These names are compared with the "service" field of journal entries, so the same constant
// serves as the filter of `Sent` and as the key of `Entry` and `Event`.
inline constexpr auto ATTRIBUTION = Sdk::IAttribution::NAME;
inline constexpr auto PRODUCT = Sdk::IProductAnalytics::NAME;
inline constexpr auto GAME = Sdk::IGameAnalytics::NAME;
inline constexpr auto APP = Sdk::IAppAnalytics::NAME;
inline constexpr auto SOCIAL = Sdk::ISocialAppEvents::NAME;

/// Matches an object that has these entries, among others.
MATCHER_P(HasEntriesOf, expected, "has " + expected.dump())
{
    // Extra keys are allowed at the top level alone. A nested object is compared whole, so an
    // expected "partner": {} demands an empty one.
    for (const auto& [key, value] : expected.items())
        if (!arg.contains(key) || arg.at(key) != value)
        {
            *result_listener << "but differs at " << key << " in " << arg.dump();
            return false;
        }
    return true;
}

inline auto Has(const char* json)
{
    return HasEntriesOf(Json::parse(json));
}

/// A fresh installation with the trackers' stand-ins, and a view of what they write to the journal. Afterwards the
/// process's work, backend services, tracking answer, stand-ins and date are as they were.
class AnalyticsTest : public testing::Test
{
protected:
    AnalyticsTest()
    {
        Engine::Console::PrintFrom(Engine::LogChannel::Exception);
        Sdk::Install<Sdk::ISocialNetwork>(std::make_shared<Sdk::Local::SocialNetwork>());
    }

    ~AnalyticsTest() override
    {
        // The members outlive this body, so the log, the journal and the folder still exist while
        // the global work is cleared.
        Engine::Scope::Global().Clear();
        Vessra::VessraServices::Dispose();
        ATT::ATTGate::Reset();
        Sdk::Local::UninstallTrackers();
        Sdk::Install<Sdk::ISocialNetwork>(nullptr);
    }

    static void OpenGate()
    {
        // Static, because the task started in the global scope can still be running after this
        // function returns.
        static ATT::DefaultATTService service;
        static ATT::SocialAttStatusService social;
        Engine::Scope::Global().Run(ATT::ATTGate::Open(service, social));
    }

    /// Lets the stand-ins answer, and gives what they have written since the last call as "service: call name".
    Lines Sent(std::string_view onlyService = {})
    {
        FrameLoop::Advance(300ms);
        const std::vector<Json> all = sdks.Journal->Read();
        // With `_seen` at 3 and five entries in the journal, this keeps entries 3 and 4 and moves
        // `_seen` to 5. Entries of all services are kept whatever the filter, and those of the
        // previous call are replaced.
        _entries.assign(all.begin() + static_cast<std::ptrdiff_t>(std::exchange(_seen, all.size())), all.end());

        Lines lines;
        for (const Json& entry : _entries)
        {
            const std::string service = entry["service"];
            if (onlyService.empty())
                lines.push_back(service + ": " + Label(entry));
            else if (service == onlyService)
                lines.push_back(Label(entry));
        }
        return lines;
    }

    /// The last entry with this label among those that `Sent` last gave.
    Json Entry(std::string_view service, std::string_view label) const
    {
        // On no match the test is marked as failed but goes on with an empty object.
        for (const Json& entry : std::views::reverse(_entries))
            if (entry["service"] == service && Label(entry) == label)
                return entry;
        ADD_FAILURE() << service << " was not sent " << label;
        return Json::object();
    }

    Json Event(std::string_view service, const std::string& name) const
    {
        // An entry without properties gives null here, which is why tests compare the result with
        // `nullptr`.
        return Entry(service, "event " + name)["properties"];
    }

    static AdImpressionInfo Ad(AdFormat format, double revenue = 0)
    {
        return {format, "unit", "Network", "menu", revenue, "DE"};
    }

    static AdRevenueAnalyticsEventProperties Revenue(AdFormat format, double revenue)
    {
        return {"Mediation", Ad(format, revenue)};
    }

    static PurchaseAnalyticsProperties Purchase(Sdk::ProductType type)
    {
        PurchaseAnalyticsProperties purchase;
        purchase.Product = {.Id = "coins", .StoreSpecificId = "store.coins", .Type = type, .TransactionID = "tx1"};
        purchase.Product.Metadata = {
            .LocalizedPriceString = "2,50 €", .LocalizedPriceMicros = 2'500'000, .IsoCurrencyCode = "EUR"};
        purchase.PriceUsd = 2.99;
        purchase.Receipt = R"({"orderId": "order1", "purchaseToken": "SECRET"})";
        // One marker fills all confidential fields, and the receipt too, so that a single text
        // search finds any of them in the log or journal.
        purchase.ReceiptSignature = purchase.PurchaseToken = purchase.RawPurchaseToken = "SECRET";
        purchase.PurchaseDate = Engine::UtcTime(1'700'000'000'123ms);
        purchase.IsFirstPayment = true;
        return purchase;
    }

    // Must be declared before `sdks`, whose initializer uses its path.
    Testing::TempStorage storage;
    Testing::LogCapture log;
    Sdk::Local::Trackers sdks = Sdk::Local::InstallTrackers(storage.Path());

private:
    static std::string Label(const Json& entry)
    {
        // A call with a name gives "event App ready"; one without gives just "session".
        return entry.value("call", "") + (entry.contains("name") ? " " + entry.value("name", "") : "");
    }

    std::vector<Json> _entries;
    std::size_t _seen = 0;
    const Testing::KeptDate _date;
};

}
