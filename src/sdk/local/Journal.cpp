/*
 * Writes entries to an append-only text file, one JSON object a line, and reads them back. Append
 * builds the line, has SetAside rotate the file when the line would pass the limit, then writes
 * and flushes it. Open runs at construction and after each rotation, and brings the tracked size
 * and the stream into step with the file on disk.
 */
#include "sdk/local/Journal.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

#include <string>
#include <utility>

namespace Sdk::Local
{

namespace
{
// On an empty or absent file the seek fails and `last` keeps its newline, so the answer is false.
bool EndsMidLine(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    char last = '\n';
    stream.seekg(-1, std::ios::end).get(last);
    return last != '\n';
}
}

Journal::Journal(std::filesystem::path file, std::uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes)
{
    Open();
}

void Journal::Append(std::string_view service, std::string_view call, const Engine::Json& details)
{
    Engine::Json entry = {{"time", Engine::ToText(Engine::Time::UtcNow(), "yyyy-MM-dd HH:mm:ss.fff")},
                          {"service", service},
                          {"call", call}};
    // Details that are not an object, such as the default null, add nothing. A detail named like
    // one of the three fixed keys would replace it.
    if (details.is_object())
        entry.update(details);
    const std::string line = Engine::ToJsonText(entry) + '\n';

    // With a limit of 1000 and 950 bytes written, a line of 60 makes 1010 and rotates first. An
    // empty file is not rotated, so a line longer than the limit is still written.
    if (_size > 0 && _size + line.size() > _maxBytes)
        SetAside();
    // The flush lets Read, which opens the file separately, see the entry at once.
    if (_stream << line << std::flush)
        _size += line.size();
    else if (!std::exchange(_warned, true))
        Engine::Console::Warning("[Journal] Cannot write " + _file.string());
}

std::vector<Engine::Json> Journal::Read() const
{
    std::vector<Engine::Json> entries;
    std::ifstream stream(_file, std::ios::binary);
    for (std::string line; std::getline(stream, line);)
        if (auto entry = Engine::ParseJson(line))
            entries.push_back(std::move(*entry));
    return entries;
}

void Journal::Open()
{
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;

    _stream = std::ofstream(_file, std::ios::binary | std::ios::app);
    // Ends a line that was cut short, so that the next entry does not join it and become
    // unreadable too.
    if (EndsMidLine(_file))
        _stream << '\n';
}

void Journal::SetAside()
{
    // Closed before the rename, because Windows may refuse to rename an open file. The rename
    // replaces an earlier ".old" file.
    _stream.close();
    std::error_code ignored;
    std::filesystem::rename(_file, _file.string() + ".old", ignored);
    Open();
}

}
