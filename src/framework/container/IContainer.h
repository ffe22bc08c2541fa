#pragma once

#include "framework/container/Type.h"

#include <memory>

namespace Corvana::Framework
{

/// Chooses the scope in which scoped services are kept. Scope 0 is the main scope.
class IScopeManager
{
public:
    virtual ~IScopeManager() = default;

    /// Makes a scope, which becomes the current one.
    virtual int CreateScope() = 0;
    /// Disposes what was built in a scope. The main scope cannot be released.
    virtual void ReleaseScope(int scopeID) = 0;
    virtual int GetCurrentScope() const = 0;
    virtual void SetCurrentScope(int scopeID) = 0;
};

/// Builds, keeps and releases services. A mistake in the registrations is an invalid-operation error.
class IContainer : public IScopeManager
{
public:
    virtual std::shared_ptr<Service> Resolve(Type serviceType) = 0;

    template <class T>
    std::shared_ptr<T> Resolve()
    {
        return ServiceCast<T>(Resolve(Type(typeid(T))));
    }

    /// Injects the members of an object that the container did not build.
    virtual void ResolveObject(Service& implementation) = 0;
    /// Injects the members of every registered instance. Never call it from inside a resolution.
    virtual void ResolveInstanceRegistered() = 0;

    /// Disposes and forgets every service; nothing can be resolved afterwards.
    virtual void ReleaseAll() = 0;
    /// Disposes and unregisters a service of the main scope, unless it was never built.
    virtual void Release(Type type) = 0;

    template <class T>
    void Release()
    {
        Release(Type(typeid(T)));
    }

    /// Each raises the matching event of `IContainerLifeCycle`.
    virtual void RunUpdate() = 0;
    virtual void RunSceneLoaded(int scene) = 0;
    virtual void RunSceneUnloaded(int scene) = 0;
    virtual void RunApplicationFocus(bool focus) = 0;
    virtual void RunApplicationPause(bool pause) = 0;
};

}
