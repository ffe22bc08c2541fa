#pragma once

#include "vessra/services/auth/fetchers/AuthIdFetcher.h"

namespace Corvana::Vessra
{

/// The id of the player's store account, which whoever owns the store login hands over with `SetValue`.
class StoreAccountIdFetcher final : public AuthIdFetcher
{
public:
    void Fetch(bool waitInitialization, Callback callback) override;

private:
    Engine::Task<> WaitForId(Callback callback);
};

}
