#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{

bool WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written > 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return fdatasync(descriptor) == 0;
}

}

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t maxSize)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > maxSize)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool WriteFileWhole(const fs::path& file, std::string_view content)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    std::string draft = file.string() + ".draft-XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, content);
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0)
        return true;
    DeleteFile(draft);
    return false;
}

bool FileExists(const fs::path& file)
{
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool DeleteFile(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

std::optional<fs::path> SetAside(const fs::path& file)
{
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name)
{
    const fs::path relative(name);
    const bool oddCharacter = std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; });
    const bool dots = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".." || step == "."; });
    if (name.empty() || relative.is_absolute() || oddCharacter || dots)
        return std::nullopt;
    return folder / relative;
}

}
