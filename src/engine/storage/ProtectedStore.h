#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Keeps credentials out of the preferences: in a file encrypted with AES-256-GCM under a random key of this
/// installation. Only the owner may read the two files. Any thread may use it.
///
/// Until `Open` is called, values live in memory only.
class ProtectedStore
{
public:
    /// Replaces what is in memory with the values kept in the data folder. Files that are damaged or do not decrypt are
    /// set aside, and the values that could still be read from them are kept.
    static void Open();

    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

    /// Writes all values, whole or not at all. Nothing is saved without this call.
    static bool Save();
};

}
