#include "app/Sdks.h"

#include "sdk/local/Trackers.h"

namespace App
{

void InstallSdks(const std::filesystem::path& folder)
{
    Sdk::Local::InstallTrackers(folder);
}

}
