/*
 * Builds services on request from their registrations and keeps them in one table per scope.
 * `RegistrationProcess` first files pending registrations in the main table, one entry for each
 * service type; `ResolveType` then finds the entry, constructs the object with its arguments
 * resolved recursively, stores it unless it is transient, injects its members and initialises it.
 * `_constructionPath` records the classes being built, for cycle detection and error texts.
 * `_dictionaryLock` is taken again by nested calls on the same thread, so it must be recursive.
 * Disposal works on a list taken out of the tables, because a service's `Dispose` may call back
 * into the container.
 */
#include "framework/container/DIContainer.h"

#include "engine/core/ThreadPool.h"
#include "framework/container/Logs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvana::Framework
{

namespace
{

constexpr int MAIN_SCOPE = 0;

/// Cuts the construction path back to its present length, however the resolution ends.
class PathGuard
{
public:
    explicit PathGuard(std::vector<Type>& path) : _path(path), _length(std::ssize(path)) {}
    PathGuard(const PathGuard&) = delete;
    ~PathGuard() { _path.erase(_path.begin() + _length, _path.end()); }

private:
    std::vector<Type>& _path;
    std::ptrdiff_t _length;
};

/// Keeps a constructor's arguments alive until the object built from them is gone, so it may hold references.
struct BuiltService
{
    // Members are destroyed in reverse order of declaration, so `Instance` must stay below
    // `Arguments`.
    std::vector<std::shared_ptr<Service>> Arguments;
    std::shared_ptr<Service> Instance;
};

// Takes the first constructor that has parameters, else the first of all. The list must not be
// empty; `Construct` deals with that case beforehand.
const ConstructorInfo& ChooseConstructor(const std::vector<ConstructorInfo>& constructors)
{
    const auto withParameters =
        std::ranges::find_if(constructors, [](const auto& constructor) { return !constructor.Parameters.empty(); });
    return withParameters != constructors.end() ? *withParameters : constructors.front();
}

}

DIContainer::DIContainer(std::shared_ptr<PendingRegistrations> pending, bool enableParallelInitialization)
    : _pending(std::move(pending)), _enableParallelInitialization(enableParallelInitialization)
{
    CreateScope();
}

void DIContainer::RegistrationProcess()
{
    const std::scoped_lock lock(_dictionaryLock);
    for (const auto& registration : _pending->Registrations)
    {
        for (const auto type : registration->InterfaceTypes())
        {
            if (IsIgnored(type))
                continue;
            const auto filed = Find(MAIN_SCOPE, type);
            // A run that failed leaves its earlier entries filed; only the real clash is to be reported again.
            if (filed && filed->Source == registration)
                continue;
            if (filed)
                Logs::InvalidOperation(fmt::format("Already exist {}", type.FullName()));
            // A registration for two service types gets two entries with one `Source`, by which
            // `SetImplementationTypes` later recognises them as siblings.
            _serviceDictionary[MAIN_SCOPE].push_back(
                std::make_shared<DependencyObject>(type, registration, registration->Implementation()));
        }
    }
    _pending->Registrations.clear();
}

bool DIContainer::IsIgnored(Type serviceType) const
{
    return std::ranges::count(_pending->IgnoreTypeList, serviceType) > 0;
}

// Returns a shared pointer and not a reference into the table, because nested resolutions may add
// entries and move the table's storage.
DIContainer::Entry DIContainer::Find(int scopeID, Type serviceType) const
{
    const auto table = _serviceDictionary.find(scopeID);
    if (table == _serviceDictionary.end())
        return nullptr;
    const auto entry = std::ranges::find(table->second, serviceType, &DependencyObject::ServiceType);
    return entry != table->second.end() ? *entry : nullptr;
}

DIContainer::Entry DIContainer::FindRegistered(Type serviceType) const
{
    if (auto entry = Find(MAIN_SCOPE, serviceType))
        return entry;
    if (_constructionPath.empty())
        Logs::InvalidOperation(fmt::format("There is no such a service {} registered", serviceType.FullName()));
    Logs::InvalidOperation(fmt::format("{} tried to find {} but dependency is not found.",
                                       _constructionPath.back().FullName(), serviceType.FullName()));
}

// In a scope other than the main one, the first request adds an empty entry that shares the
// registration, and `ResolveType` then fills it. With the main scope current, the registered entry
// itself is found and used.
DIContainer::Entry DIContainer::EntryInCurrentScope(const DependencyObject& registered)
{
    if (auto entry = Find(_currentScopeID, registered.ServiceType))
        return entry;
    return _serviceDictionary[_currentScopeID].emplace_back(
        std::make_shared<DependencyObject>(registered.ServiceType, registered.Source));
}

std::shared_ptr<Service> DIContainer::Resolve(Type serviceType)
{
    const std::scoped_lock lock(_dictionaryLock);
    RegistrationProcess();
    if (const auto source = FindRegistered(serviceType)->Source->ComponentSource())
        return source->Build(serviceType, [this](Service& component) { ResolveObject(component); });
    return ResolveType(serviceType);
}

std::shared_ptr<Service> DIContainer::ResolveType(Type serviceType)
{
    auto entry = FindRegistered(serviceType);
    const auto& source = *entry->Source;
    if (source.LifeTime() == ServiceLifeTime::Scoped)
        entry = EntryInCurrentScope(*entry);
    if (entry->Implementation)
        return entry->Implementation;

    // The class stays on the path until it is initialised, so a missing member is blamed on it too.
    const PathGuard guard(_constructionPath);
    auto instance = source.GetImplementation() ? source.GetImplementation()() : Construct(source.ImplementationType());
    if (!instance)
        return nullptr;

    const bool kept = source.LifeTime() != ServiceLifeTime::Transient;
    // Stored before the members are injected, so two kept services may refer to each other through
    // them: A is stored, B is built for A's member, and B's own member finds A. Stored later, the
    // request for A would try to build it again.
    if (kept)
        entry->Implementation = instance;
    ResolveObject(*instance);
    if (kept)
    {
        entry->Disposable = std::dynamic_pointer_cast<IDisposable>(instance);
        // Done before `Initialize`, which may resolve the same service under another of its types
        // and must get this object.
        SetImplementationTypes(*entry);
    }
    if (auto* initializable = dynamic_cast<IContainerInitializable*>(instance.get()))
        initializable->Initialize();
    return instance;
}

std::shared_ptr<Service> DIContainer::Construct(Type type)
{
    const auto& description = type.Description();
    if (description.IsAbstract)
        Logs::InvalidOperation(fmt::format("Cannot instantiate abstract classes or interfaces {}", type.FullName()));

    if (description.Constructors.empty())
    {
        Logs::Log(fmt::format("<color=yellow>{} has no public constructors</color>", type.FullName()));
        if (!description.CreateDefault)
            Logs::InvalidOperation(fmt::format("{} cannot be built without arguments", type.FullName()));
        return description.CreateDefault();
    }

    // If A's constructor needs B and B's needs A, the path holds A and B when A is asked for
    // again. Without the check the recursion would not end.
    if (std::ranges::count(_constructionPath, type) > 0)
        Logs::InvalidOperation(fmt::format("{} has circular dependency!", type.FullName()));
    _constructionPath.push_back(type);

    const auto& constructor = ChooseConstructor(description.Constructors);
    const auto built = std::make_shared<BuiltService>(ResolveArguments(constructor.Parameters));
    built->Instance = constructor.Invoke(built->Arguments);
    // The returned pointer addresses the instance but owns the whole `BuiltService`, so the
    // arguments live as long as anyone holds the service.
    return {built, built->Instance.get()};
}

std::vector<std::shared_ptr<Service>> DIContainer::ResolveArguments(const std::vector<Type>& parameters)
{
    std::vector<std::shared_ptr<Service>> arguments;
    for (const auto parameter : parameters)
        arguments.push_back(ResolveType(parameter));
    return arguments;
}

// Hands a new instance to the registration's other service types.
void DIContainer::SetImplementationTypes(const DependencyObject& entry)
{
    const bool singleton = entry.Source->LifeTime() == ServiceLifeTime::Singleton;
    if (singleton)
        RegistrationProcess();

    const int scopeID = singleton ? MAIN_SCOPE : _currentScopeID;
    // A singleton registered as IA and IB and resolved as IA is also stored under IB, so asking
    // for IB builds no second one. For a scoped service outside the main scope, the sibling entry
    // is added if it is not there yet.
    for (const auto type : entry.Source->InterfaceTypes())
    {
        const auto sibling = Find(scopeID, type);
        if (singleton && sibling && sibling->Source == entry.Source && !sibling->Implementation)
            sibling->Implementation = entry.Implementation;
        else if (!singleton && !sibling && scopeID != MAIN_SCOPE)
            _serviceDictionary[scopeID].push_back(
                std::make_shared<DependencyObject>(type, entry.Source, entry.Implementation));
    }
}

void DIContainer::ResolveObject(Service& implementation)
{
    const auto& description = Type::Of(implementation).Description();
    const std::scoped_lock lock(_dictionaryLock);
    // Methods come last, so an injected method can already use the injected fields and properties.
    for (const auto* members : {&description.Fields, &description.Properties, &description.Methods})
    {
        for (const auto& member : *members)
            member.Invoke(implementation, ResolveArguments(member.Parameters));
    }
}

void DIContainer::ResolveInstanceRegistered()
{
    RegistrationProcess();

    // Collected first, since resolving members may add entries to the table being walked.
    std::vector<std::shared_ptr<Service>> instances;
    for (const auto& entry : _serviceDictionary[MAIN_SCOPE])
    {
        if (entry->Source->RegistrationType() == RegistrationType::Instance && entry->Implementation &&
            Type::Of(*entry->Implementation).Description().HasInjectedMembers())
            instances.push_back(entry->Implementation);
    }

    if (_enableParallelInitialization && !instances.empty())
    {
        // The caller must not hold `_dictionaryLock` here: each worker takes it in
        // `ResolveObject`, and `ForEach` would wait for workers that cannot proceed.
        const auto errors =
            Engine::ThreadPool::ForEach(instances.size(), [&](std::size_t index) { ResolveObject(*instances[index]); });
        if (!errors.empty())
            std::rethrow_exception(errors.front());
        return;
    }
    for (const auto& instance : instances)
        ResolveObject(*instance);
}

// The instances outlive the loop, so that one service's Dispose may still call another.
void DIContainer::DisposeAll(const Table& entries)
{
    std::vector<std::shared_ptr<Service>> instances;
    for (const auto& entry : entries)
    {
        instances.push_back(entry->Implementation);
        entry->Dispose();
    }
}

void DIContainer::Release(Type type)
{
    const std::scoped_lock lock(_dictionaryLock);
    RegistrationProcess();
    if (const auto entry = Find(MAIN_SCOPE, type); entry && entry->Implementation)
    {
        entry->Dispose();
        // Erasing the entry also drops the registration, so resolving the type again fails until
        // it is registered anew.
        std::erase(_serviceDictionary[MAIN_SCOPE], entry);
    }
}

void DIContainer::ReleaseAll()
{
    const std::scoped_lock lock(_dictionaryLock);
    RegistrationProcess();

    Table built;
    for (const auto& [scopeID, table] : _serviceDictionary)
    {
        // Scene services are not disposed here, though their entries are dropped with the rest
        // below.
        std::ranges::copy_if(table, std::back_inserter(built), [](const Entry& entry) {
            return entry->Disposable && !dynamic_cast<SceneService*>(entry->Implementation.get());
        });
    }
    DisposeAll(built);

    // Files whatever the `Dispose` calls registered, so that it is dropped with the tables and not
    // left pending.
    RegistrationProcess();
    // Moved out first: a service's destructor finds an empty container, not one that is half torn down.
    std::exchange(_serviceDictionary, {});
}

int DIContainer::CreateScope()
{
    const std::scoped_lock lock(_dictionaryLock);
    ++_currentScopeID;
    // The new ID follows the current one, so it may have been used: after scopes 1 and 2, going
    // back to 1 and creating again gives 2, whose old services are disposed here.
    DisposeAll(std::exchange(_serviceDictionary[_currentScopeID], {}));
    Logs::Log(fmt::format("<color=green> New scope has been created with ID: {}</color>", _currentScopeID));
    return _currentScopeID;
}

void DIContainer::ReleaseScope(int scopeID)
{
    if (scopeID <= MAIN_SCOPE)
    {
        Logs::Log("<color=yellow>You can't release the main scope</color>");
        return;
    }

    const std::scoped_lock lock(_dictionaryLock);
    if (const auto table = _serviceDictionary.find(scopeID); table != _serviceDictionary.end())
    {
        // The emptied table stays, so `SetCurrentScope` still accepts this ID. Swapping the
        // entries out first keeps a `Dispose` that resolves a service from changing the list being
        // walked.
        DisposeAll(std::exchange(table->second, {}));
        Logs::Log(fmt::format("<color=green> Scope has been released with ID {}</color>", scopeID));
    }
    // Falls back to the main scope, not to the one that was current before.
    if (_currentScopeID == scopeID)
        _currentScopeID = MAIN_SCOPE;
}

int DIContainer::GetCurrentScope() const
{
    const std::scoped_lock lock(_dictionaryLock);
    return _currentScopeID;
}

void DIContainer::SetCurrentScope(int scopeID)
{
    const std::scoped_lock lock(_dictionaryLock);
    RegistrationProcess();
    if (!_serviceDictionary.contains(scopeID))
        Logs::InvalidOperation(fmt::format("Scope with ID:{} doesn't exist", scopeID));
    _currentScopeID = scopeID;
}

// Like the four methods after it, this raises its event without taking `_dictionaryLock`.
void DIContainer::RunUpdate()
{
    OnContainerUpdate.Raise();
}

void DIContainer::RunSceneLoaded(int scene)
{
    OnContainerSceneLoaded.Raise(scene);
}

void DIContainer::RunSceneUnloaded(int scene)
{
    OnContainerSceneUnloaded.Raise(scene);
}

void DIContainer::RunApplicationFocus(bool focus)
{
    OnContainerApplicationFocus.Raise(focus);
}

void DIContainer::RunApplicationPause(bool pause)
{
    OnContainerApplicationPause.Raise(pause);
}

}
