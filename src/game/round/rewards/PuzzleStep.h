#pragma once

namespace App
{

/// Whether the popups after a round end with the picture puzzle: the player has pieces, and a picture to put them in.
bool IsPuzzleDue();

}
