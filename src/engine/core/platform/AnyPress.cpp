/*
 * Creates the shared press event on first use and returns it.
 */
#include "engine/core/platform/AnyPress.h"

#include "engine/core/Immortal.h"

namespace Engine::Platform
{

Event<>& OnAnyPress()
{
    static Immortal<Event<>> event;
    return *event;
}

}
