/*
 * Wraps the container in small services, so that a class can depend on one ability, such as
 * managing scopes or resolving services of one base type. Each wrapper stores only a reference to
 * the container and forwards its calls, so the container must outlive it.
 */
#pragma once

#include "framework/container/Descriptor.h"
#include "framework/container/IContainer.h"

namespace Corvana::Framework
{

/// Lets a service manage scopes without seeing the rest of the container.
class ScopeManager : public Service, public IScopeManager
{
public:
    explicit ScopeManager(IContainer& container) : _container(container) {}
    static void Describe(Descriptor<ScopeManager>& type) { type.Implements<IScopeManager>(); }

    int CreateScope() override { return _container.CreateScope(); }
    void ReleaseScope(int scopeID) override { _container.ReleaseScope(scopeID); }
    int GetCurrentScope() const override { return _container.GetCurrentScope(); }
    void SetCurrentScope(int scopeID) override { _container.SetCurrentScope(scopeID); }

private:
    IContainer& _container;
};

/// Resolves, on demand, any service that is a `T`.
template <class T>
class IFactoryService
{
public:
    virtual ~IFactoryService() = default;
    virtual std::shared_ptr<T> GetService(Type type) = 0;

    template <std::derived_from<T> TService>
    std::shared_ptr<TService> GetService()
    {
        // The lookup is for exactly `TService`. The result is null when the instance found is not
        // a `TService`.
        return std::dynamic_pointer_cast<TService>(GetService(Type(typeid(TService))));
    }
};

template <class T>
class FactoryService : public Service, public IFactoryService<T>
{
public:
    explicit FactoryService(IContainer& container) : _container(container) {}
    static void Describe(Descriptor<FactoryService>& type) { type.template Implements<IFactoryService<T>>(); }

    using IFactoryService<T>::GetService;
    // This overload would hide the base's template of the same name, hence the `using` above.
    std::shared_ptr<T> GetService(Type type) override { return ServiceCast<T>(_container.Resolve(type)); }

private:
    IContainer& _container;
};

/// Puts off building a `T` until it is needed. It keeps nothing: the service's lifetime decides what comes back.
template <class T>
class ILazyService : public IDisposable
{
public:
    virtual std::shared_ptr<T> GetService() = 0;
};

template <class T>
class LazyService : public Service, public ILazyService<T>
{
public:
    explicit LazyService(IContainer& container) : _container(container) {}
    static void Describe(Descriptor<LazyService>& type) { type.template Implements<ILazyService<T>>(); }

    // Resolves afresh on each call: a singleton comes back as the same object, while a transient
    // is built again.
    std::shared_ptr<T> GetService() override { return _container.Resolve<T>(); }
    // There is nothing to free, as the wrapper never stores what `GetService` returned.
    void Dispose() override {}

private:
    IContainer& _container;
};

}
