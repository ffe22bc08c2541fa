#pragma once

#include "game/shell/player/PlayerValue.h"

#include <string>

namespace App
{

class UserData;

/// Knows where each field of `UserData` is stored, and which copy wins when they differ.
class PlayerStores
{
public:
    /// Gives every field a new syncer, which ends the old one's subscriptions.
    void Bind(UserData& data) const;

private:
    template <typename T>
    void OnDevice(PlayerValue<T>& field, const std::string& name) const;
    template <typename T>
    void InAccount(PlayerValue<T>& field, const std::string& name, T deviceDefault = {}) const;
};

}
