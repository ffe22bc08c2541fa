#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File access that reports failure by its result. Contents are bytes held in a string.

namespace Engine
{

inline constexpr std::uintmax_t MAX_FILE_SIZE = 64 << 20;

/// Nothing if the file is missing, unreadable, not a plain file, or longer than `maxSize`.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t maxSize = MAX_FILE_SIZE);

/// Replaces the file whole or not at all, making its folder if need be. Only the owner may read it. This waits for the
/// disk, so large files belong on the thread pool.
[[nodiscard]] bool WriteFileWhole(const std::filesystem::path& file, std::string_view content);

bool FileExists(const std::filesystem::path& file);

/// True if the file is gone, also when it never existed.
bool DeleteFile(const std::filesystem::path& file);

/// Renames a damaged file to a free name that ends in ".damaged" or ".damaged-N", and gives that name.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// `folder / name` for a name that came from outside, or nothing if it is empty or could lead out of the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

}
