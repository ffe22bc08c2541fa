#pragma once

#include "playtest/Commands.h"
#include "playtest/Session.h"

namespace Playtest
{

struct ScriptLine
{
    int Number = 0;
    std::string Text;
    const Command* What = nullptr;
    Arguments With;
};
using Script = std::vector<ScriptLine>;

/// Reads one command a line, skipping empty lines and those that begin with '#'. Here and below, a `Failure` names the
/// line and the reason.
Script ParseScript(const std::string& text);

/// Cuts a script after each restart into one for each process, which repeats the setup lines of those before it.
std::vector<Script> SplitAtRestarts(const Script& script);

void Run(Session& session, const Script& script);
void Run(Session& session, const std::string& text);

/// The table of commands, for --help.
std::string DescribeCommands();

}
