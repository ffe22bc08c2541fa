#pragma once

#include <atomic>
#include <optional>
#include <vector>

namespace Corvana::Vessra
{

/// Addresses that are tried in turn, and which of them is the current one. The list is filled before any worker starts;
/// after that any thread may turn it.
template <typename Address>
class AddressRotation
{
public:
    explicit AddressRotation(int index = -1) : _index(index) {}

    std::vector<Address> Addresses;

    /// -1 when none has been chosen.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    /// An index that lies outside the list goes back to the first address.
    std::optional<Address> Current()
    {
        const int index = _index = GetValidIndex(_index);
        return index < 0 ? std::nullopt : std::optional(Addresses[index]);
    }

    /// Moves on. False when that wrapped around, or the list is empty.
    bool Next()
    {
        const int old = _index;
        const int index = _index = GetValidIndex(old < Count() ? old + 1 : 0);
        return index >= 0 && old < index;
    }

private:
    int Count() const { return static_cast<int>(Addresses.size()); }

    int GetValidIndex(int index) const
    {
        if (Addresses.empty())
            return -1;
        return index >= 0 && index < Count() ? index : 0;
    }

    std::atomic<int> _index;
};

}
