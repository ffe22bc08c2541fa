#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Framework
{
template <class T>
class ValueSyncer;
}

namespace App
{

/// Absent until it is first written. To change one, change a copy and set that.
using IntList = std::optional<std::vector<int>>;

/// One field of `UserData`. Writing it writes the device and, if the field travels with the account, the backend.
/// The syncer behind it is replaced at every login, so it never leaves this class. `T` is int, bool, text or `IntList`.
template <typename T>
class PlayerValue
{
public:
    PlayerValue();
    ~PlayerValue();

    T Value() const;
    operator T() const { return Value(); }
    void SetValue(T value);

    /// These stop at the ends of an int's range, but not at 0: check the balance first.
    void Increase(int amount)
        requires std::same_as<T, int>;
    void Decrease(int amount)
        requires std::same_as<T, int>;

private:
    friend class PlayerStores;

    std::unique_ptr<Corvana::Framework::ValueSyncer<T>> mSyncer;
};

}
