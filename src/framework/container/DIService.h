#pragma once

#include "framework/container/DIContainer.h"
#include "framework/container/IBaseDIService.h"

#include <memory>

namespace Corvana::Framework
{

class IDIService : public IBaseDIService
{
public:
    /// The container also receives whatever is registered later. It serves `ScopeManager`, `IScopeManager` and
    /// `IContainerLifeCycle` from the start.
    virtual std::unique_ptr<DIContainer> GenerateContainer(bool enableParallelInitialization = true) = 0;
};

/// Collects registrations and makes the container that serves them. For the main thread only.
class DIService : public IDIService
{
public:
    using IBaseDIService::IgnoreType;
    using IBaseDIService::Register;

    std::unique_ptr<DIContainer> GenerateContainer(bool enableParallelInitialization = true) override;
    Registration& Register(Registration registration) override;
    void IgnoreType(Type type) override;

private:
    std::shared_ptr<PendingRegistrations> _pending = std::make_shared<PendingRegistrations>();
};

}
