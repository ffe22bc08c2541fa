#pragma once

#include "framework/container/Service.h"

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Corvana::Framework
{

struct TypeDescription;

/// The run-time identity of a class or an interface, and the way to what its `Descriptor` declares.
class Type
{
public:
    using Describer = void (*)(TypeDescription&);

    explicit Type(const std::type_info& info) : _index(info) {}

    /// The concrete class of `service`.
    static Type Of(const Service& service);

    /// Defined in Descriptor.h.
    template <class T>
    static Type Of();

    /// Says how to describe a type when that is first asked for. `Descriptor` does it at program start.
    static bool Enlist(const std::type_info& info, Describer describer);

    /// The name without its namespaces.
    std::string Name() const;
    std::string FullName() const;

    /// Empty for a type that declares nothing. Safe on any thread.
    const TypeDescription& Description() const;

    /// Whether this is `other`, or declares it as an interface or a base class.
    bool IsAssignableTo(Type other) const;

    auto operator<=>(const Type&) const = default;

private:
    std::type_index _index;
};

using ServiceArguments = std::span<const std::shared_ptr<Service>>;

struct ConstructorInfo
{
    std::vector<Type> Parameters;
    std::function<std::shared_ptr<Service>(ServiceArguments)> Invoke;
};

/// A field, setter or method through which the container hands services to a finished object.
struct InjectedMember
{
    std::vector<Type> Parameters;
    std::function<void(Service&, ServiceArguments)> Invoke;
};

/// All that the container knows about a type.
struct TypeDescription
{
    bool IsAbstract = false;
    std::vector<Type> Interfaces;
    std::vector<Type> BaseClasses;
    std::vector<ConstructorInfo> Constructors;
    /// The last resort for a class without public constructors; may be empty.
    std::function<std::shared_ptr<Service>()> CreateDefault;
    std::vector<InjectedMember> Fields;
    std::vector<InjectedMember> Properties;
    std::vector<InjectedMember> Methods;

    bool HasInjectedMembers() const { return !Fields.empty() || !Properties.empty() || !Methods.empty(); }

    /// Takes over the interfaces, base classes and injected members of `base`.
    void Inherit(Type base);
};

struct InvalidCastException : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowInvalidCast(const Service& service, Type wanted);
[[noreturn]] void ThrowMissingArgument(Type wanted);

/// `service` as a `T`. Null stays null; a service of another type is an invalid-cast error.
template <class T>
std::shared_ptr<T> ServiceCast(const std::shared_ptr<Service>& service)
{
    auto result = std::dynamic_pointer_cast<T>(service);
    if (service && !result)
        ThrowInvalidCast(*service, Type(typeid(T)));
    return result;
}

/// Lets the container hand out a service that something else owns. It must be released before it is destroyed.
inline std::shared_ptr<Service> Borrow(Service& service)
{
    return {std::shared_ptr<void>(), &service};
}

}
