#include "app/Sdks.h"

#include "sdk/local/StandIns.h"
#include "sdk/local/Trackers.h"
#include "sdk/local/screens/Screens.h"

namespace App
{

void InstallSdks(const std::filesystem::path& folder)
{
    Sdk::Local::InstallTrackers(folder);
    Sdk::Local::StandIns::Install(folder / "test-services");
    Sdk::Local::AddScreensToStage();
}

}
