/*
 * Records console messages from whichever thread writes them, and answers questions about them
 * under the same mutex.
 */
#include "playtest/Transcript.h"

#include "engine/core/Console.h"
#include "playtest/hands/Failure.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>

namespace Playtest
{

struct Transcript::Lines
{
    /// Bounded, so that a long run measures the game's memory and not its own.
    static constexpr std::size_t KEPT = 5000;

    std::mutex Mutex;
    std::deque<std::string> Latest;
    std::optional<std::string> FirstException;
};

Transcript::Transcript() : _lines(std::make_shared<Lines>())
{
    // The handler holds its own share of the lines, so they stay alive for a message that is still
    // being handled as the transcript goes away.
    Engine::Console::OnMessageThreaded().Add(_scope, [lines = _lines](const Engine::LogMessage& message) {
        const std::scoped_lock lock(lines->Mutex);
        lines->Latest.push_back(message.text);
        if (lines->Latest.size() > Lines::KEPT)
            lines->Latest.pop_front();
        // Kept apart from the latest lines, so that 5000 later messages cannot push it out. It is
        // never cleared: once set, each check throws.
        if (message.channel == Engine::LogChannel::Exception && !lines->FirstException)
            lines->FirstException = message.text;
    });
}

bool Transcript::Contains(std::string_view text) const
{
    const std::scoped_lock lock(_lines->Mutex);
    // A text must lie within one message; one that spans two is not found.
    return std::ranges::any_of(_lines->Latest, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void Transcript::ThrowOnException() const
{
    const std::scoped_lock lock(_lines->Mutex);
    if (_lines->FirstException)
        throw Failure("the game reported: {}", *_lines->FirstException);
}

}
