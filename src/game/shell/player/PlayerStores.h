#pragma once

#include "game/shell/player/PlayerValue.h"

#include <string>

namespace Corvana::Vessra::Api
{
class UserAttributes;
}

namespace App
{

class UserData;

/// Knows where each field of `UserData` is stored, and which copy wins when they differ.
class PlayerStores
{
public:
    /// Without an account, every field lives on the device alone.
    explicit PlayerStores(Corvana::Vessra::Api::UserAttributes* account = nullptr) : mAccount(account) {}

    /// Gives every field a new syncer, which ends the old one's subscriptions, and settles it with the account.
    void Bind(UserData& data) const;

private:
    template <typename T>
    void OnDevice(PlayerValue<T>& field, const std::string& name) const;
    template <typename T, typename Attribute>
    void InAccount(PlayerValue<T>& field, const std::string& name, Attribute attribute, T deviceDefault = {}) const;

    Corvana::Vessra::Api::UserAttributes* mAccount;
};

}
