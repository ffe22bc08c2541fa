#include "vessra/services/remoteconfig/VessraConfigExtention.h"

#include "framework/config/Config.h"
#include "vessra/core/config/VessraConfig.h"

namespace Corvana::Framework
{

void VessraConfigExtention::InitializeVessraConfig(const Config& config, Vessra::VessraConfig& vessraConfig)
{
    const bool dev = config.GetConfigValue("vessraDev", false);
    const auto keys = config.GetVessraProjectKeys();
    const Vessra::VessraProjectInfo project{
        .ProjectID = keys.ProjectId,
        .ClientKey = dev ? keys.ClientKeyDev : keys.ClientKeyLive,
        .Mode = dev ? Vessra::VessraProjectMode::Dev : Vessra::VessraProjectMode::Live,
    };
    vessraConfig.Initialize(project, config.GetVessraConfig());
}

}
