/*
 * Reads store receipts, which are JSON nested as text: the receipt's "Payload" is a string that
 * holds another object, and on Android that object's "json" string holds a third. ReadInto peels
 * these layers with helpers that throw on the first thing they can't use, and turns the exception
 * into a single log line. DescribesSubscription only probes the layers and answers false instead
 * of throwing.
 */
#include "monetization/purchasing/Receipts.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace Corvana::Framework::Receipts
{

using Engine::Console;
using Engine::FormatException;
using Engine::Json;

namespace
{

// The errors are our own, because the JSON library's quote the text that they stumbled on.

Json ParseObject(const std::string& text)
{
    auto json = Engine::ParseJson(text);
    if (!json || !json->is_object())
        throw FormatException("not a JSON object");
    return std::move(*json);
}

std::string TextMember(const Json& object, const char* name)
{
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string())
        throw FormatException(fmt::format("no text member '{}'", name));
    return *member;
}

void ReadPayload(const Json& payload, PurchaseAnalyticsProperties& properties, const Sdk::IStore& store)
{
    // Fields are filled in order of reading and stay filled when a later step throws, so a payload
    // without "signature" still leaves Receipt set.
    properties.Receipt = TextMember(payload, "json");
    properties.ReceiptSignature = TextMember(payload, "signature");
    if (const auto record = store.FindReceiptRecord(properties.Product.TransactionID))
    {
        properties.PurchaseToken = record->PurchaseToken;
        properties.PurchaseDate = record->PurchaseDate;
    }
    // Comes last because it opens the innermost layer and may throw; by then the store's own token
    // and date have been copied.
    properties.RawPurchaseToken = TextMember(ParseObject(properties.Receipt), "purchaseToken");
}

}

void ReadInto(PurchaseAnalyticsProperties& properties, const Sdk::IStore& store)
{
    // Names the layer being read, for the log line below. A missing "Payload" is reported against
    // "receipt", anything deeper against "receipt payload".
    const char* part = "receipt";
    try
    {
        const std::string payload = TextMember(ParseObject(properties.Product.Receipt.value_or("")), "Payload");
        part = "receipt payload";
        // An empty payload isn't an error: the properties stay as they were and nothing is logged.
        if (!payload.empty())
            ReadPayload(ParseObject(payload), properties, store);
    }
    catch (const FormatException& error)
    {
        Console::Error(
            fmt::format("[InAppPurchasingService] ProcessPurchase - Failed to parse {} json: {}", part, error.what()));
    }
}

bool DescribesSubscription(const std::string& receipt)
{
    constexpr const char* NOT_ENOUGH =
        "[InAppPurchasingService] The product receipt does not contain enough information";

    const Json json = Engine::ParseJson(receipt).value_or(Json());
    if (!json.contains("Store") || !json.contains("Payload"))
    {
        Console::Info(NOT_ENOUGH);
        return false;
    }
    if (!json["Store"].is_string() || !json["Payload"].is_string())
        return false;

    using namespace Sdk::StoreNames;
    const auto store = json["Store"].get<std::string>();
    // Other stores are judged by name alone: "AppleStore" gives true and an unlisted name false,
    // whatever the payload holds.
    if (store != ANDROID_STORE)
        return store == APPLE_STORE || store == MAC_STORE || store == SECOND_ANDROID_STORE;
    // Only the presence of "json" counts here, not its type or content.
    if (Engine::ParseJson(json["Payload"].get<std::string>()).value_or(Json()).contains("json"))
        return true;
    Console::Info(fmt::format("{}, the 'json' field is missing", NOT_ENOUGH));
    return false;
}

}
