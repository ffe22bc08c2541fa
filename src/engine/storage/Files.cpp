/*
 * Reads, replaces and moves whole files, and reports failure through the result. `WriteFileWhole`
 * fills and syncs a draft before renaming it over the target, so a reader meets either the old
 * content or the new. `SetAside` renames a file out of the way, and `PathInside` vets a relative
 * name by its text alone.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{

bool WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty())
    {
        // May take only part: if 4 of 10 bytes are written, the next turn goes on with the other
        // 6. An interrupted call is repeated.
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written > 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    // The data has to reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    return fdatasync(descriptor) == 0;
}

}

// The size is asked of the file that is open, and the read goes on to its end: a file replaced meanwhile, as
// `WriteFileWhole` does, is read whole, old or new, never the new one cut to the old one's length.
std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t maxSize)
{
    // Without `O_NONBLOCK`, opening a pipe that has no writer would wait. The check for a regular
    // file then turns it away.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status{};
    std::optional<std::string> content;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= maxSize)
    {
        // Set before reading, so that an empty file gives an empty string and not a failure.
        content.emplace();
        content->reserve(static_cast<std::size_t>(status.st_size));
        std::array<char, 64 * 1024> buffer;
        while (content)
        {
            const ssize_t got = read(descriptor, buffer.data(), buffer.size());
            // The limit is checked again because the file may have grown: with a limit of 100 and
            // 90 bytes read, 20 more make the result empty.
            if (got > 0 && content->size() + static_cast<std::size_t>(got) <= maxSize)
                content->append(buffer.data(), static_cast<std::size_t>(got));
            else if (got == 0)
                break;
            else if (got > 0 || errno != EINTR)
                content.reset();
        }
    }
    close(descriptor);
    return content;
}

bool WriteFileWhole(const fs::path& file, std::string_view content)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    // The draft lies in the target's folder because a rename cannot cross file systems. Each
    // writer gets a draft name of its own.
    std::string draft = file.string() + ".draft-XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, content);
    // `close` comes first in the condition, so that the descriptor is also released after a failed
    // write.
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
    // A file that was not there is no error, so the result is true.
    return !error;
}

std::optional<fs::path> SetAside(const fs::path& file)
{
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // "a.db" becomes "a.db.damaged", then "a.db.damaged-2" and so on, so that earlier ones are not
    // overwritten.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name)
{
    const fs::path relative(name);
    // Compared as unsigned, because the bytes of non-ASCII UTF-8 letters could otherwise be
    // negative and count as control characters.
    const bool oddCharacter = std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; });
    const bool dots = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".." || step == "."; });
    // "a/b.json" passes; "../b.json" and "/b.json" do not. Joining an absolute path would discard
    // `folder` altogether.
    if (name.empty() || relative.is_absolute() || oddCharacter || dots)
        return std::nullopt;
    return folder / relative;
}

}
