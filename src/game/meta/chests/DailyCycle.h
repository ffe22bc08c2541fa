#pragma once

/// The 24 hours between daily gifts, which the chests and the wheel share.
namespace App::DailyCycle
{

/// Never for a player who has yet to score.
bool IsGiftDue();
void Restart();

}
