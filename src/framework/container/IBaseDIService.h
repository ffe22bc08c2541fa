#pragma once

#include "framework/container/ContainerServices.h"
#include "framework/container/Descriptor.h"
#include "framework/container/Registration.h"

#include <memory>

namespace Corvana::Framework
{

/// What an installer writes its registrations to. They take effect at the container's next operation, and the
/// returned record may be added to (`As`, `AsImplementedInterfaces`) until then.
class IBaseDIService
{
public:
    virtual ~IBaseDIService() = default;

    virtual Registration& Register(Registration registration) = 0;
    virtual void IgnoreType(Type type) = 0;

    Registration& Register(Type type, ServiceLifeTime lifeTime = ServiceLifeTime::Singleton)
    {
        return Register(Registration(type, lifeTime).AsSelf());
    }

    template <class TService, class TImplementation = TService>
    Registration& Register(ServiceLifeTime lifeTime = ServiceLifeTime::Singleton)
    {
        return Register(Registration(Type::Of<TImplementation>(), lifeTime).template As<TService>());
    }

    template <class TService>
    Registration& Register(ServiceFactory factory, ServiceLifeTime lifeTime = ServiceLifeTime::Singleton)
    {
        return Register(Registration(Type::Of<TService>(), lifeTime, std::move(factory)).AsSelf());
    }

    /// These three take what `Register` takes: a service, a service and its implementation, or a factory.
    template <class... Types>
    Registration& RegisterSingleton(auto... factory)
    {
        return Register<Types...>(std::move(factory)..., ServiceLifeTime::Singleton);
    }

    template <class... Types>
    Registration& RegisterScoped(auto... factory)
    {
        return Register<Types...>(std::move(factory)..., ServiceLifeTime::Scoped);
    }

    template <class... Types>
    Registration& RegisterTransient(auto... factory)
    {
        return Register<Types...>(std::move(factory)..., ServiceLifeTime::Transient);
    }

    /// Serves a ready object under `TService` alone. The container never disposes it.
    template <class TService>
    Registration& RegisterInstance(std::shared_ptr<Service> implementation)
    {
        return Register(Registration(Type::Of<TService>(), std::move(implementation)).AsSelf());
    }

    /// Serves a ready object under its concrete class.
    Registration& RegisterInstanceAsSelf(const std::shared_ptr<Service>& implementation)
    {
        return Register(Registration(Type::Of(*implementation), implementation).AsSelf());
    }

    /// Serves an `IFactoryService<TService>`.
    template <class TService>
    void RegisterFactory(IContainer& container)
    {
        using Factory = FactoryService<TService>;
        Register(Registration(Type::Of<Factory>(), std::make_shared<Factory>(container)).AsImplementedInterfaces());
    }

    /// Registers the service, then an `ILazyService<TService>`, whose record is returned.
    template <class TService, class TImplementation = TService>
    Registration& RegisterLazy(IContainer& container, ServiceLifeTime lifeTime = ServiceLifeTime::Singleton)
    {
        using Lazy = LazyService<TService>;
        Register<TService, TImplementation>(lifeTime);
        return Register(Registration(Type::Of<Lazy>(), std::make_shared<Lazy>(container)).AsImplementedInterfaces());
    }

    template <class T>
    void IgnoreType()
    {
        IgnoreType(Type(typeid(T)));
    }
};

}
