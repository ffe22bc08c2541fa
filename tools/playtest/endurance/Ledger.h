#pragma once

#include <filesystem>

// A record, kept outside the game's data from run to run, of what the game has saved and what the store was paid. It
// shows whether a kill has cost the player anything. The player must spend nothing, and buy only packs of skips: those
// cannot be won, so their number tells exactly what was credited.

namespace Playtest
{

class Session;

/// Throws `Failure` if the saved progress is behind the ledger. Then keeps the ledger up to date, frame by frame.
void KeepLedger(const std::filesystem::path& file);

/// Waits for the store to have nothing unfinished, and throws unless each payment has been credited exactly once.
void AuditLedger(Session& session, const std::filesystem::path& file);

}
