/*
 * Copies the device facts once at construction, but asks the engine for the storage folders again
 * on each call.
 */
#include "vessra/core/services/DefaultApplicationInfo.h"

#include "engine/core/platform/Platform.h"
#include "engine/storage/Folders.h"

namespace Corvana::Vessra
{

DefaultApplicationInfo::DefaultApplicationInfo() : _facts(Engine::Platform::Device()) {}

std::string DefaultApplicationInfo::PersistentDataPath() const
{
    return Engine::Folders::Persistent().string();
}

std::string DefaultApplicationInfo::StreamingAssetsPath() const
{
    return Engine::Folders::Packaged().string();
}

}
