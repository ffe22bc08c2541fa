/*
 * Passes reads and writes on to the syncer that `PlayerStores` puts in; neither works before that.
 */
#include "game/shell/player/PlayerValue.h"

#include "engine/core/Numbers.h"
#include "framework/valuesync/ValueSyncer.h"

#include <cstdint>

namespace App
{

template <typename T>
PlayerValue<T>::PlayerValue() = default;

// Defined here because `unique_ptr` needs the complete `ValueSyncer` to delete it.
template <typename T>
PlayerValue<T>::~PlayerValue() = default;

template <typename T>
T PlayerValue<T>::Value() const
{
    return mSyncer->Value();
}

template <typename T>
void PlayerValue<T>::SetValue(T value)
{
    mSyncer->SetValue(std::move(value));
}

// Adds in 64 bits, so 2147483647 + 1 is clamped instead of overflowing.
template <typename T>
void PlayerValue<T>::Increase(int amount)
    requires std::same_as<T, int>
{
    SetValue(Engine::ClampToInt(std::int64_t{Value()} + amount));
}

template <typename T>
void PlayerValue<T>::Decrease(int amount)
    requires std::same_as<T, int>
{
    SetValue(Engine::ClampToInt(std::int64_t{Value()} - amount));
}

// Another `T` needs its own line here, or it won't link.
template class PlayerValue<int>;
template class PlayerValue<bool>;
template class PlayerValue<std::string>;
template class PlayerValue<IntList>;

}
