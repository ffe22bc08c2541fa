#include "framework/container/Registration.h"

#include "framework/container/Logs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvana::Framework
{

Registration::Registration(Type implementationType, ServiceLifeTime lifeTime, ServiceFactory factory)
    : _registrationType(RegistrationType::Base), _implementationType(implementationType), _lifeTime(lifeTime),
      _factory(std::move(factory))
{
}

Registration::Registration(Type implementationType, std::shared_ptr<Service> implementation)
    : _registrationType(RegistrationType::Instance), _implementationType(implementationType),
      _lifeTime(ServiceLifeTime::Singleton), _implementation(std::move(implementation))
{
}

Registration::Registration(Type implementationType, std::shared_ptr<IComponentSource> componentSource)
    : _registrationType(RegistrationType::Component), _implementationType(implementationType),
      _lifeTime(ServiceLifeTime::Transient), _componentSource(std::move(componentSource))
{
}

Registration& Registration::As(const std::vector<Type>& interfaceTypes)
{
    for (const auto type : interfaceTypes)
        AddInterfaceType(type);
    return *this;
}

Registration& Registration::AsSelf()
{
    return As({_implementationType});
}

Registration& Registration::AsImplementedInterfaces()
{
    return As(_implementationType.Description().Interfaces);
}

void Registration::AddInterfaceType(Type interfaceType)
{
    if (!_implementationType.IsAssignableTo(interfaceType))
    {
        Logs::InvalidOperation(
            fmt::format("{} is not assignable from {}", _implementationType.FullName(), interfaceType.FullName()));
    }
    if (std::ranges::count(_interfaceTypes, interfaceType) == 0)
        _interfaceTypes.push_back(interfaceType);
}

}
