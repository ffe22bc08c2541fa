#pragma once

#include "framework/util/EventDispatcher.h"

namespace Corvana::Framework
{

/// The main menu is ready, or has started the first round.
struct AppReadyEvent : IEvent
{
};

struct OnMainSceneActivated : IEvent
{
};

}
