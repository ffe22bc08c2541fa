#pragma once

#include "engine/core/platform/DeviceFacts.h"
#include "engine/core/platform/IBrowser.h"
#include "engine/core/platform/IHaptics.h"
#include "engine/core/platform/IReachability.h"
#include "engine/core/platform/ITranslations.h"

#include <memory>

/// The device, as the layers without Qt see it. The application installs the real services before anything uses them,
/// and a test may install its own. Until then the device is offline, has no motor, no browser and no translations.
namespace Engine::Platform
{

const DeviceFacts& Device();
IReachability& Reachability();
IHaptics& Haptics();
IBrowser& Browser();
ITranslations& Translations();

void Install(DeviceFacts facts);
void Install(std::shared_ptr<IReachability> reachability);
void Install(std::shared_ptr<IHaptics> haptics);
void Install(std::shared_ptr<IBrowser> browser);
void Install(std::shared_ptr<ITranslations> translations);

}
