#pragma once

#include "framework/container/Type.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvana::Framework
{

enum class ServiceLifeTime
{
    /// One instance, shared by all the service types of the registration.
    Singleton,
    /// One instance in each scope. In the main scope, one for each service type.
    Scoped,
    /// A new instance every time, which the container neither keeps nor disposes.
    Transient
};

enum class RegistrationType
{
    Base,
    Component,
    Instance
};

/// Makes a scene component, on a new object or by copying a template.
class IComponentSource
{
public:
    virtual ~IComponentSource() = default;

    /// Calls `inject` on the new component before the component's own life cycle begins.
    virtual std::shared_ptr<Service> Build(Type serviceType, const std::function<void(Service&)>& inject) = 0;
};

using ServiceFactory = std::function<std::shared_ptr<Service>()>;

/// Says which implementation serves which service types, for how long, and where its instances come from.
class Registration
{
public:
    /// Serves nothing until `As` is called. Without a factory, the container calls a constructor.
    Registration(Type implementationType, ServiceLifeTime lifeTime, ServiceFactory factory = {});
    Registration(Type implementationType, std::shared_ptr<Service> implementation);
    Registration(Type implementationType, std::shared_ptr<IComponentSource> componentSource);

    Framework::RegistrationType RegistrationType() const { return _registrationType; }
    Type ImplementationType() const { return _implementationType; }
    ServiceLifeTime LifeTime() const { return _lifeTime; }
    const std::shared_ptr<Service>& Implementation() const { return _implementation; }
    const ServiceFactory& GetImplementation() const { return _factory; }
    const std::shared_ptr<IComponentSource>& ComponentSource() const { return _componentSource; }
    const std::vector<Type>& InterfaceTypes() const { return _interfaceTypes; }

    template <class... Interfaces>
    Registration& As()
    {
        return As({Type(typeid(Interfaces))...});
    }
    Registration& As(const std::vector<Type>& interfaceTypes);
    Registration& AsSelf();
    Registration& AsImplementedInterfaces();

    /// An invalid-operation error unless the implementation's description names the type.
    void AddInterfaceType(Type interfaceType);

private:
    Framework::RegistrationType _registrationType;
    Type _implementationType;
    ServiceLifeTime _lifeTime;
    std::shared_ptr<Service> _implementation;
    ServiceFactory _factory;
    std::shared_ptr<IComponentSource> _componentSource;
    std::vector<Type> _interfaceTypes;
};

/// What the registration service has collected and its container has yet to read.
struct PendingRegistrations
{
    std::vector<std::shared_ptr<Registration>> Registrations;
    /// Service types under which nothing is ever filed.
    std::vector<Type> IgnoreTypeList{Type(typeid(IDisposable))};
};

}
