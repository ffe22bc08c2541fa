#pragma once

#include "engine/core/Random.h"

#include <string>

namespace Backend
{
class LocalBackend;
}

// Ways in which the world around the game goes wrong.

namespace Playtest
{

class Session;

/// Makes one outside service, or the backend, fail or recover. Gives what it did.
std::string CauseTrouble(Session& session, Engine::Random& random);
void EndTroubles(Session& session);

/// Until its script is cleared, the backend answers with noise, wrong JSON, error pages and cut connections.
void AnswerGarbage(Backend::LocalBackend& backend, Engine::Random& random);

/// From now on counts the changes to files in the data folder, and kills the process with SIGKILL right after the
/// one with this number, be that in the middle of a commit or between a file and its renaming.
void KillAtWrite(int number);

}
