/*
 * Builds the record of the build's kind at the first request and hands out the same one until it
 * is reset.
 */
#include "game/shell/config/AppDataContainer.h"

#include "engine/core/Immortal.h"
#include "engine/storage/BuildSettings.h"

#include <optional>

namespace App
{

namespace
{
std::optional<AppDataContainer>& TheInstance()
{
    // The optional tells "not read yet" from a record in which both flags are false.
    static Engine::Immortal<std::optional<AppDataContainer>> instance;
    return *instance;
}
}

const AppDataContainer& AppDataContainer::Instance()
{
    std::optional<AppDataContainer>& instance = TheInstance();
    if (!instance)
        instance.emplace(Engine::BuildSettings::GetBool("ApplicationConfigData.IsChinaBuildIos"),
                         Engine::BuildSettings::GetBool("ApplicationConfigData.IsChinaBuildAndroid"));
    return *instance;
}

void AppDataContainer::Reset()
{
    // Ends the life of the record, so a reference taken from `Instance()` must not be used beyond
    // this call.
    TheInstance().reset();
}

}
