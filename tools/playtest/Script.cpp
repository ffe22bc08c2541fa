/*
 * Turns a script's text into checked lines and plays them against a session. Parsing looks up each
 * line's first word in the table of commands and counts the rest against its parameters, so a
 * misspelt command is found before any line has run. Running then calls the lines' functions in
 * order, and passes on whatever they throw with the line's number and text added.
 */
#include "playtest/Script.h"

#include "playtest/hands/Failure.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace Playtest
{
namespace
{

Arguments SplitWords(std::string_view line)
{
    Arguments words;
    std::istringstream stream{std::string(line)};
    // Skipping the blanks first lets trailing spaces end the loop instead of adding an empty word.
    // A quoted word may itself be empty.
    while (stream >> std::ws && !stream.eof())
    {
        Word& word = words.emplace_back();
        word.Quoted = stream.peek() == '"';
        stream >> std::quoted(static_cast<std::string&>(word));
    }
    return words;
}

Failure AtLine(const ScriptLine& line, std::string_view reason)
{
    return Failure("line {}: {}: {}", line.Number, line.Text, reason);
}

void Resolve(ScriptLine& line)
{
    const auto command = std::ranges::find(Commands(), std::string_view(line.With.front()), &Command::Name);
    // The iterators come from separate calls, and the line keeps a pointer into the table, so
    // `Commands()` must return the same lasting array each time.
    if (command == Commands().end())
        throw AtLine(line, "there is no such command");
    line.What = &*command;
    line.With.erase(line.With.begin());

    // For parameters such as `KEY [COMPARISON] VALUE` the most is 3 and the least 3 - 1 = 2. Each
    // parameter must be one word without spaces, or the count is off.
    const auto most = std::ssize(SplitWords(command->Parameters));
    const auto given = std::ssize(line.With);
    if (given > most || given < most - std::ranges::count(command->Parameters, '['))
        throw AtLine(line, fmt::format("expected {} {}", command->Name, command->Parameters));
}

}

Script ParseScript(const std::string& text)
{
    Script script;
    std::istringstream stream(text);
    for (ScriptLine line{.Number = 1}; std::getline(stream, line.Text); ++line.Number)
    {
        line.With = SplitWords(line.Text);
        // Skipped lines still advance the number, so a message points at the right line of the
        // text.
        if (!line.With.empty() && !line.With.front().starts_with('#'))
            Resolve(script.emplace_back(line));
    }
    return script;
}

std::vector<Script> SplitAtRestarts(const Script& script)
{
    // With a Prepare line P, an Ending line K and Play lines X and Y, the script P X K Y gives the
    // runs P X K and P Y. There is at least one run, even for an empty script.
    std::vector<Script> runs(1);
    Script setup;
    for (const ScriptLine& line : script)
    {
        runs.back().push_back(line);
        if (line.What->When == Command::Kind::Prepare)
            setup.push_back(line);
        else if (line.What->When == Command::Kind::Ending)
            runs.push_back(setup);
    }
    return runs;
}

void Run(Session& session, const Script& script)
{
    for (const ScriptLine& line : script)
    {
        try
        {
            // Within the `try`, so that a game that fails to start is blamed on the line that
            // needed it.
            if (line.What->When == Command::Kind::Play)
                session.Game();
            line.What->Run(session, line.With);
            // Not every command steps the game, so the log is checked after each one; otherwise a
            // later line could get the blame.
            session.Log().ThrowOnException();
        }
        catch (const std::exception& error)
        {
            throw AtLine(line, error.what());
        }
    }
}

void Run(Session& session, const std::string& text)
{
    const Script script = ParseScript(text);
    // `kill` would end a test's process with success, and so pass it unseen.
    if (SplitAtRestarts(script).size() > 1)
        throw Failure("only the playtest program can restart the game");
    Run(session, script);
}

std::string DescribeCommands()
{
    std::string text =
        "Commands, one a line. The game starts at the first that needs it, so `set` lines at the top make the\n"
        "player's saved state. A NAME is an objectName: Close, Shop/Close, or Row#2/Buy for the second Row.\n"
        "Put text with spaces in double quotes. A wait gives up after 120 s of the game's time. A failed\n"
        "step, a QML warning or an unhandled exception ends the run with status 1.\n";
    for (const Command& command : Commands())
        text += fmt::format("\n  {:26}{}", fmt::format("{} {}", command.Name, command.Parameters), command.Help);
    return text;
}

}
