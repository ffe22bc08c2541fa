#pragma once

namespace App
{

/// Puts what the game keeps for the life of the process back as it was when the process began: the player data, the
/// event bus, the flags that allow a thing once a run, the handles of the outside services and the application's quit
/// (an ad or a consent form that goes while it is up starts the clock again itself). The application calls it when a
/// run has ended, its routines and scenes gone and its frame loop shut down, so that another run can start in the same
/// process as on a fresh start. Main thread only.
void ResetAfterRun();

}
