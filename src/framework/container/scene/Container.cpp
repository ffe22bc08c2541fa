/*
 * Runs an installer's two phases: registration, which adds the listed components before the
 * Register hook, and resolution, which injects the listed objects after the Resolve hook.
 * Registration must come first, since resolution uses the container that it stores.
 */
#include "framework/container/scene/Container.h"

#include "engine/scene/Objects.h"
#include "framework/container/IBaseDIService.h"
#include "framework/container/ObjectListBuffer.h"

namespace Corvana::Framework
{

namespace
{

template <class T>
void ForEachComponent(const QList<QQuickItem*>& objects, const std::function<void(T&)>& visit)
{
    auto components = ObjectListBuffer<T*>::GetScoped();
    for (QQuickItem* object : objects)
    {
        if (object)
            std::ranges::copy(Engine::ComponentsIn<T>(*object), std::back_inserter(components.Buffer));
    }
    // Visited only after all are collected, so a visit cannot disturb the search.
    for (T* component : components.Buffer)
        visit(*component);
}

}

void Container::RunRegistration(IBaseDIService& builder, std::shared_ptr<IContainer> container)
{
    // Stored first, because Register may call DIContainer.
    _container = std::move(container);
    AutoRegisterAll(builder);
    Register(builder);
}

void Container::AutoRegisterAll(IBaseDIService& builder)
{
    ForEachComponent<IRegistrable>(_autoRegisterObjects, [&](IRegistrable& component) {
        _autoRegistrables.push_back(Type::Of(component));
        builder.RegisterInstanceAsSelf(Borrow(component));
    });
}

void Container::RunResolution()
{
    _container->ResolveInstanceRegistered();
    Resolve();
    AutoResolveAll();
}

void Container::AutoResolveAll()
{
    ForEachComponent<Service>(_autoResolveObjects, [&](Service& component) { _container->ResolveObject(component); });
}

void Container::OnDestroyed()
{
    // The container holds only borrowed pointers to these components, so they are released here.
    // If registration never ran, the list is empty and the null container is not touched.
    for (const auto type : _autoRegistrables)
        _container->Release(type);
}

}
