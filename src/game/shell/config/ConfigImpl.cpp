/*
 * Equips the framework's configuration service with a provider for the backend's values, an
 * assigner for A/B tests and a fetch limit of 15 seconds.
 */
#include "game/shell/config/ConfigImpl.h"

#include "engine/storage/BuildSettings.h"
#include "monetization/analytics/abtesting/ABTestAssigner.h"
#include "vessra/services/remoteconfig/VessraConfigProvider.h"

namespace App
{

using namespace Corvana::Framework;
using Engine::BuildSettings;

namespace
{

constexpr Engine::Seconds FETCH_TIMEOUT{15};

}

ConfigImpl::ConfigImpl()
    : Config(std::make_unique<VessraConfigProvider>(VESSRA_PROJECT_ID), std::make_unique<ABTestAssigner>(),
             FETCH_TIMEOUT)
{
}

// Uses the same project constant as the provider in the constructor, so that both name one
// project.
VessraProjectKeys ConfigImpl::GetVessraProjectKeys() const
{
    return {VESSRA_PROJECT_ID, BuildSettings::GetString("vessra.clientKey.live"),
            BuildSettings::GetString("vessra.clientKey.dev")};
}

}
