/*
 * Stores a lasting mark once the session number is above 0, and caches whether the mark exists.
 */
#include "monetization/analytics/VessraTestsService.h"

#include "engine/storage/Preferences.h"

namespace Corvana::Framework::Internal
{

void VessraTestsService::Initialize(int sessionId)
{
    constexpr auto SENT_KEY = "Analytics.VessraTestsActivationSent";
    if (sessionId > 0)
        Engine::Preferences::SetInt(SENT_KEY, 1);
    // Read after the write above, so a later session sees its own mark at once.
    _sent = Engine::Preferences::HasKey(SENT_KEY);
}

}
