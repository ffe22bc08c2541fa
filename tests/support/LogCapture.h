/*
 * Collects console messages from all threads into one locked log, which tests read as copies of
 * the text, filtered by channel or searched.
 */
#pragma once

#include "engine/core/Console.h"
#include "engine/core/Scope.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Testing
{

/// Records what any thread writes to the console while it exists.
class LogCapture
{
public:
    LogCapture()
    {
        // The handler holds its own share of the log instead of `this`, so a message still being
        // delivered on another thread as the capture goes finds the log and its mutex alive.
        Engine::Console::OnMessageThreaded().Add(_scope, [log = _log](const Engine::LogMessage& message) {
            const std::scoped_lock lock(log->mutex);
            log->messages.push_back(message);
        });
    }

    /// The lines of one channel, or of all.
    std::vector<std::string> Lines(std::optional<Engine::LogChannel> channel = std::nullopt) const
    {
        const std::scoped_lock lock(_log->mutex);
        std::vector<std::string> lines;
        for (const Engine::LogMessage& message : _log->messages)
            if (!channel || message.channel == *channel)
                lines.push_back(message.text);
        return lines;
    }

    std::vector<std::string> Warnings() const { return Lines(Engine::LogChannel::Warning); }
    std::vector<std::string> Errors() const { return Lines(Engine::LogChannel::Error); }
    std::vector<std::string> Exceptions() const { return Lines(Engine::LogChannel::Exception); }

    bool Contains(std::string_view text) const
    {
        // Searches the text of every channel, and matches within a single message, not across two.
        return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    struct Log
    {
        std::mutex mutex;
        std::vector<Engine::LogMessage> messages;
    };

    // Declared before `_scope`, so it already exists when the constructor's handler copies it, and
    // outlives the scope on destruction.
    std::shared_ptr<Log> _log = std::make_shared<Log>();
    Engine::Scope _scope;
};

}
