#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest
{

class Session;

/// One word of a script's line, or several within double quotes.
struct Word : std::string
{
    bool Quoted = false;

    /// Throws `Failure` when it is not a number.
    double Number() const;
};
using Arguments = std::vector<Word>;

/// A row of the table of commands. A new command needs a function and a row, in Commands.cpp.
struct Command
{
    enum class Kind
    {
        /// Says how the game starts, so it comes first. It also holds after a restart.
        Prepare,
        /// Works before and after the game has started.
        Anytime,
        /// Starts the game if need be.
        Play,
        /// The last thing that its process does. The script goes on in a new one.
        Ending,
    };

    std::string_view Name;
    /// One word for each argument, in brackets when it may be left out.
    std::string_view Parameters;
    Kind When;
    void (*Run)(Session&, const Arguments&);
    std::string_view Help;
};

std::span<const Command> Commands();

}
