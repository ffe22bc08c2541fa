#pragma once

#include "engine/scene/Component.h"
#include "framework/container/DIService.h"
#include "framework/container/scene/RootContainer.h"

#include <QQmlListProperty>

#include <memory>

namespace Corvana::Framework
{

class SubContainer;

/// Builds the process's service container, runs the root installers, and passes the engine's events on to the
/// services. It outlives its scene, together with its children, so it must not be the scene's root item. A second one
/// destroys itself.
class CompositionRoot : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Corvana::Framework::RootContainer> rootContainers READ RootContainers)

public:
    using Component::Component;

    /// The one that holds the container, or null.
    static CompositionRoot* Instance();

    QQmlListProperty<RootContainer> RootContainers() { return {this, &_rootContainers}; }

    void SubContainerInit(SubContainer& subContainer);

protected:
    int CreationPriority() const override { return -7000; }
    void OnCreated() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroyed() override;

private:
    void InitSystem();

    QList<RootContainer*> _rootContainers;
    DIService _diService;
    std::shared_ptr<IContainer> _container;
};

}
