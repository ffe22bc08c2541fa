#pragma once

#include "engine/core/Event.h"

namespace Engine::Platform
{

/// Raised on the main thread whenever a finger, a button or a key goes down, wherever that is.
Event<>& OnAnyPress();

}
