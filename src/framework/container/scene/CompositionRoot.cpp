/*
 * Creates the one container, has the listed installers fill it, and forwards frame, pause, focus
 * and scene events to it. Installers outside the list come in through SubContainerInit, which
 * hands them the same service and container.
 */
#include "framework/container/scene/CompositionRoot.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "framework/container/Logs.h"
#include "framework/container/scene/SubContainer.h"

#include <QPointer>

namespace Corvana::Framework
{

using Engine::Scenes;

namespace
{

constexpr const char* NO_ROOT_CONTAINER = "Root container should not be null! Check CompositionRoot in the inspector!";

// Becomes null by itself when the root is destroyed, so a later root can take its place.
QPointer<CompositionRoot> instance;

}

CompositionRoot* CompositionRoot::Instance()
{
    return instance;
}

void CompositionRoot::OnCreated()
{
    // A duplicate leaves before it makes a container, which is one reason why the event handlers
    // below test for null.
    if (instance)
        return Engine::Destroy(this);

    instance = this;
    Scenes::KeepAcrossScenes(this);
    InitSystem();
}

void CompositionRoot::InitSystem()
{
    _container = _diService.GenerateContainer(true);

    if (_rootContainers.isEmpty())
        Logs::InvalidOperation(NO_ROOT_CONTAINER);
    for (RootContainer* installer : _rootContainers)
    {
        if (!installer)
            Logs::InvalidOperation(NO_ROOT_CONTAINER);
        installer->Init(_diService, _container);
    }
    // A second loop, so that an installer can resolve what a later one in the list registered.
    for (RootContainer* installer : _rootContainers)
        installer->ResolveContainer();

    // Subscribed last, so services get scene events only once the root installers have resolved.
    Scenes::OnSceneLoaded.Add(GetScope(), _container.get(), &IContainer::RunSceneLoaded);
    Scenes::OnSceneUnloaded.Add(GetScope(), _container.get(), &IContainer::RunSceneUnloaded);
}

void CompositionRoot::SubContainerInit(SubContainer& subContainer)
{
    subContainer.Init(_diService, _container);
}

void CompositionRoot::OnFrame()
{
    if (_container)
        _container->RunUpdate();
}

void CompositionRoot::OnApplicationPause(bool paused)
{
    if (_container)
        _container->RunApplicationPause(paused);
}

void CompositionRoot::OnApplicationFocus(bool focused)
{
    if (_container)
        _container->RunApplicationFocus(focused);
}

void CompositionRoot::OnDestroyed()
{
    if (_container)
        _container->ReleaseAll();
}

}
