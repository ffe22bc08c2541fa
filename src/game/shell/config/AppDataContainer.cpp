#include "game/shell/config/AppDataContainer.h"

#include "engine/storage/BuildSettings.h"

namespace App
{

const AppDataContainer& AppDataContainer::Instance()
{
    static const AppDataContainer instance{Engine::BuildSettings::GetBool("ApplicationConfigData.IsChinaBuildIos"),
                                           Engine::BuildSettings::GetBool("ApplicationConfigData.IsChinaBuildAndroid")};
    return instance;
}

}
