#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The device's store of small values. A key holds an int, a float or a text; reading it as another type gives the
/// default. Any thread may use it.
///
/// What a frame writes is committed in one transaction at the frame's end, so a price and its goods are saved together
/// or not at all. Until `Open` is called, values live in memory only, which is all that most tests need.
class Preferences
{
public:
    /// Replaces what is in memory with the file's values. A damaged file is set aside and an empty one takes its place.
    /// False if the file cannot be used at all; values then live in memory, and `Save` fails until a new file can be
    /// made.
    static bool Open(const std::filesystem::path& file);

    /// Saves, lets go of the file and forgets all values.
    static void Close();

    /// A stored number beyond an int's range gives the nearest end of the range.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Commits at once all that has been written. False when that failed, as on a full disk: the values stay in memory,
    /// and committing them is tried again every second.
    static bool Save();

    /// Runs `writes` with saving put off, so that one commit holds them all even if they call `Save` on the way.
    static void Together(const std::function<void()>& writes);
};

}
