#pragma once

#include "framework/container/DependencyObject.h"
#include "framework/container/IContainer.h"
#include "framework/container/IContainerLifeCycle.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvana::Framework
{

/// The service container. It files registrations when it next needs them, builds services with their constructor
/// arguments and injected members, keeps them according to their lifetime and disposes what it built.
///
/// It is driven from the main thread. Every resolution holds one re-entrant lock, because `ResolveInstanceRegistered`
/// may inject members from the thread pool.
class DIContainer final : public Service, public IContainer, public IContainerLifeCycle
{
public:
    DIContainer(std::shared_ptr<PendingRegistrations> pending, bool enableParallelInitialization);

    using IContainer::Release;
    using IContainer::Resolve;

    std::shared_ptr<Service> Resolve(Type serviceType) override;
    void ResolveObject(Service& implementation) override;
    void ResolveInstanceRegistered() override;
    void ReleaseAll() override;
    void Release(Type type) override;

    void RunUpdate() override;
    void RunSceneLoaded(int scene) override;
    void RunSceneUnloaded(int scene) override;
    void RunApplicationFocus(bool focus) override;
    void RunApplicationPause(bool pause) override;

    int CreateScope() override;
    void ReleaseScope(int scopeID) override;
    int GetCurrentScope() const override;
    void SetCurrentScope(int scopeID) override;

private:
    /// Shared, since a service's own code may release the entry that is being resolved.
    using Entry = std::shared_ptr<DependencyObject>;
    /// In the order of filing.
    using Table = std::vector<Entry>;

    void RegistrationProcess();
    bool IsIgnored(Type serviceType) const;
    Entry Find(int scopeID, Type serviceType) const;
    Entry FindRegistered(Type serviceType) const;
    Entry EntryInCurrentScope(const DependencyObject& registered);

    std::shared_ptr<Service> ResolveType(Type serviceType);
    std::vector<std::shared_ptr<Service>> ResolveArguments(const std::vector<Type>& parameters);
    std::shared_ptr<Service> Construct(Type type);
    void SetImplementationTypes(const DependencyObject& entry);
    static void DisposeAll(const Table& entries);

    std::shared_ptr<PendingRegistrations> _pending;
    bool _enableParallelInitialization;
    mutable std::recursive_mutex _dictionaryLock;
    std::map<int, Table> _serviceDictionary;
    /// The classes being constructed, outermost first.
    std::vector<Type> _constructionPath;
    int _currentScopeID = -1;
};

}
