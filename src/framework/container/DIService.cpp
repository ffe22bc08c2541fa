#include "framework/container/DIService.h"

namespace Corvana::Framework
{

std::unique_ptr<DIContainer> DIService::GenerateContainer(bool enableParallelInitialization)
{
    auto container = std::make_unique<DIContainer>(_pending, enableParallelInitialization);
    RegisterInstance<ScopeManager>(std::make_shared<ScopeManager>(*container)).AsImplementedInterfaces();
    RegisterInstance<IContainerLifeCycle>(Borrow(*container));
    return container;
}

Registration& DIService::Register(Registration registration)
{
    return *_pending->Registrations.emplace_back(std::make_shared<Registration>(std::move(registration)));
}

void DIService::IgnoreType(Type type)
{
    _pending->IgnoreTypeList.push_back(type);
}

}
