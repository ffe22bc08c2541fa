#pragma once

#include "vessra/services/auth/fetchers/AuthIdFetcher.h"

#include <string>
#include <string_view>

namespace Corvana::Vessra
{

/// The platform's advertising id. The first answer comes in a later frame.
class AdvertisingIdAuthFetcher final : public AuthIdFetcher
{
public:
    void Fetch(bool waitInitialization, Callback callback) override;

    /// An id that is not valid counts as none.
    void SetAdvertisingId(std::string id);

    /// Every player who opted out of tracking has the same id, all zeros, and must not share an account.
    static bool CheckAdvertisingIdValid(std::string_view id);
};

}
