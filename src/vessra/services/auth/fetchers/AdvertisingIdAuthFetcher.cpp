#include "vessra/services/auth/fetchers/AdvertisingIdAuthFetcher.h"

#include "monetization/platform/AdvertisingIdFetcher.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Corvana::Vessra
{

namespace
{

constexpr int TIMEOUT_MS = 1000;

}

void AdvertisingIdAuthFetcher::Fetch(bool, Callback callback)
{
    if (!Value().empty())
        return Answer(callback);

    const auto onFetched = [this, callback](const std::optional<std::string>& id, bool, const auto&) {
        SetAdvertisingId(id.value_or(""));
        Answer(callback);
    };
    Utils::AdvertisingIdFetcher::RequestAdvertisingId(_scope.Guard(onFetched), TIMEOUT_MS);
}

void AdvertisingIdAuthFetcher::SetAdvertisingId(std::string id)
{
    SetValue(CheckAdvertisingIdValid(id) ? std::move(id) : "");
}

bool AdvertisingIdAuthFetcher::CheckAdvertisingIdValid(std::string_view id)
{
    return std::ranges::any_of(id, [](char c) {
        return (c >= '1' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

}
