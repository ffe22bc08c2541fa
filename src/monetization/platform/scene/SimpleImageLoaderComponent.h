#pragma once

#include "engine/scene/Objects.h"
#include "framework/container/Service.h"

namespace Corvana::Utils
{

/// A host for the routines that load a profile's picture. Disposing of it ends them.
class SimpleImageLoaderComponent : public Engine::Component, public Framework::IDisposable
{
public:
    void Dispose() override
    {
        GetScope().Clear();
        Engine::Destroy(this);
    }
};

}
