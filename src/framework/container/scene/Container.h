#pragma once

#include "engine/scene/Component.h"
#include "framework/container/IContainer.h"

#include <QQmlListProperty>

#include <memory>
#include <vector>

namespace Corvana::Framework
{

class IBaseDIService;

/// An installer: a scene component that adds services to the process's one container.
///
/// The `IRegistrable` components in its `autoRegisterObjects` are served under their own classes for as long as the
/// installer lives. The services in its `autoResolveObjects` have their members injected.
class Container : public Engine::Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<QQuickItem> autoRegisterObjects READ AutoRegisterObjects)
    Q_PROPERTY(QQmlListProperty<QQuickItem> autoResolveObjects READ AutoResolveObjects)

public:
    using Component::Component;

    QQmlListProperty<QQuickItem> AutoRegisterObjects() { return {this, &_autoRegisterObjects}; }
    QQmlListProperty<QQuickItem> AutoResolveObjects() { return {this, &_autoResolveObjects}; }

protected:
    virtual void Register(IBaseDIService& /*builder*/) {}
    virtual void Resolve() {}

    /// Available from `Register` on.
    IContainer& DIContainer() const { return *_container; }

    void RunRegistration(IBaseDIService& builder, std::shared_ptr<IContainer> container);
    void RunResolution();

    void OnDestroyed() override;

private:
    void AutoRegisterAll(IBaseDIService& builder);
    void AutoResolveAll();

    std::shared_ptr<IContainer> _container;
    QList<QQuickItem*> _autoRegisterObjects;
    QList<QQuickItem*> _autoResolveObjects;
    std::vector<Type> _autoRegistrables;
};

}
